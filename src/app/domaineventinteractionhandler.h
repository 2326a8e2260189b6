#pragma once

#include "foundation/configurationchangetype.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class DomainObject;
class INode;
class NavigationManager;
class Screen;

// Turns events of the installation into screen changes: a change of the
// discovered configuration returns to the connect-to-bus screen after a
// short grace period; a service notification, a load test or a need for
// auto filling gets its screen pushed with a warning; gas-type selection and
// gas calibration events of an appliance open the editor or the wizard.
// One process-wide object made at start-up, after the navigation manager.
// It listens on the HMI event hub and never consumes an event. GUI thread.
class DomainEventInteractionHandler : public QObject
{
    Q_OBJECT
public:
    // The models of the screens opened here live in the screen layers
    // above and come from their factories: "ServiceNotificationDataModel",
    // "LoadTestDataModel" (node preselected), "AutoFillingDataModel" and the
    // gas calibration wizard from the ScreenModelFactory, the gas type's
    // editor "EnumInputDataModel" from the EditorFactory. A screen whose
    // maker is missing is not opened.
    static constexpr int InitialGraceIntervalMs = 50;

    // The manager is not owned.
    explicit DomainEventInteractionHandler(NavigationManager *navigationManager, QObject *parent = nullptr);
    ~DomainEventInteractionHandler() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The wait before the next return to the connect-to-bus screen.
    int graceInterval() const { return m_graceInterval; }

    // Runs the hand-over of the installation's first structure. The
    // configuration changes it posts describe where the installation starts,
    // not a change of it: they are delivered to every listener before this
    // returns, and send nobody back. A change that comes later does, after
    // its grace period.
    void takeStartingPoint(const std::function<void()> &handOver);

public slots:
    void handleConfigurationChanged(DomainObject *changedObject, ConfigurationChangeType changeType);
    void handleServiceNotification(INode *node, bool notificationState);
    void handleChimneyStatusChanged(INode *node, int status);
    void handleAutoFilling(INode *node);
    void handleTessavanCalibration(INode *node, int eventType);
    void handleTessavanGasTypeSelection(INode *node, int eventType);
    void realizeDecoupledConfigurationChange();

private:
    // Runs the handling of an event's node on the next turn of the event
    // loop; not at all when the node is destroyed before.
    void later(INode *node, std::function<void(INode *)> handle);
    // Pushes the screen and shows the warning when it was accepted.
    void redirect(std::unique_ptr<Screen> screen, int priority, INode *node, const char *notificationId);
    // 6 while the node fills, 7 while filling is pending, else 5.
    static int autoFillingPriority(INode *node);

    NavigationManager *m_navigationManager;
    int m_graceInterval = InitialGraceIntervalMs;
    bool m_takingStartingPoint = false;
    QTimer m_graceTimer{this};
};
