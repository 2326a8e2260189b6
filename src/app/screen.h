#pragma once

#include <QObject>
#include <QString>

#include <memory>

class DataModel;
class NavigationRequest;

// One data model bound to the QML page that shows it: the unit the
// navigation manager stacks. The page address is "qrc:/qml/" + qmlName +
// ".qml". Made with tavrino::make_unique<Screen>(model, pageName).
// Destroying a screen runs no life-cycle hook.
class Screen : public QObject
{
    Q_OBJECT
public:
    Screen(const std::shared_ptr<DataModel> &dataModel, const QString &qmlName);
    ~Screen() override;

    void onExit();
    void onFinish();
    void publishProperties();
    // True without a model.
    bool confirmNavigationRequest(const NavigationRequest &request);
    // Whether both screens show models of the same kind; never without models.
    bool isSameAs(const Screen *other) const;
    bool isInSequence() const;

    QString qmlName() const { return m_qmlName; }
    std::shared_ptr<DataModel> dataModel() const { return m_dataModel; }

    // The root menu that the menu button opens.
    void setMainMenu(bool mainMenu) { m_mainMenu = mainMenu; }
    bool isMainMenu() const { return m_mainMenu; }

public slots:
    void onEntry();
    void onBackReEntry();
    void onConfirmReEntry();

private:
    std::shared_ptr<DataModel> m_dataModel;
    QString m_qmlName;
    bool m_mainMenu = false;
};
