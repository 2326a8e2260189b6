#pragma once

#include "app/datamodel.h"

#include <QString>
#include <QTimer>

class FunctionUnit;
class MenuItemRepresentation;
class QuickSelectSequence;
class SequenceRepresentation;

// The quick-select menu of a zone or of the primary hot water
// ("ZoneQuickselectMenu"): a header with what the unit does now, five mode
// entries that each run a sequence of input screens and then commit, the
// kind's further entries and the configuration entry. One subclass per kind
// of unit lists its entries.
class ZoneQuickselectDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString topLine READ topLine WRITE setTopLine NOTIFY topLineChanged)
    Q_PROPERTY(QString bottomLine READ bottomLine WRITE setBottomLine NOTIFY bottomLineChanged)
    Q_PROPERTY(QString modeIcon READ modeIcon WRITE setModeIcon NOTIFY modeIconChanged)

public:
    ~ZoneQuickselectDataModel() override;

    QString topLine() const { return m_topLine; }
    QString bottomLine() const { return m_bottomLine; }
    QString modeIcon() const { return m_modeIcon; }
    FunctionUnit *functionUnit() const { return m_unit; }

    // Selects the row and runs its entry.
    Q_INVOKABLE void setSelectedIndex(int row);

    void onEntry() override;
    void onBackReEntry() override;
    void onConfirmReEntry() override;
    void onExit() override;
    void onFinish() override;
    void publishProperties() override;
    void updateModelContent() override;

    // The header from the unit's current activity.
    virtual void updateOperatingModeInfo();

signals:
    void topLineChanged(const QString &topLine);
    void bottomLineChanged(const QString &bottomLine);
    void modeIconChanged(const QString &modeIcon);

public slots:
    void setTopLine(const QString &topLine);
    void setBottomLine(const QString &bottomLine);
    void setModeIcon(const QString &modeIcon);
    void updateMenuItems();
    // After a confirm return: the next screen of the running sequence, or
    // the commit after its last one.
    void incrementSequence();
    // After a back return: the previous screen, or the end of the run.
    void decrementSequence();
    // Rebuilds the entries: the subclasses list theirs, then call this to
    // add the configuration entry and publish.
    virtual void populateMenuItems();

protected:
    // Not owned; may be null.
    explicit ZoneQuickselectDataModel(FunctionUnit *unit);

    // The entries the subclasses build, in list order.
    QList<QObject *> m_pendingItems;
    // One mode entry over its sequence: the sequence is destroyed with the
    // entry.
    void appendModeEntry(const QString &nameId, const QString &iconName, QuickSelectSequence *sequence);
    // A further entry of the kind, with its icons, as a plain menu entry.
    void appendFurtherEntry(MenuItemRepresentation *entry, const QString &iconName);
    // The datapoint entry of the unit's datapoint at the index, when there
    // is one.
    void appendDataPointEntry(int index, const QString &iconName);

private:
    void connectRefresh();
    void disconnectRefresh();
    void deferStep(void (ZoneQuickselectDataModel::*step)());

    FunctionUnit *m_unit;
    QString m_topLine;
    QString m_bottomLine;
    QString m_modeIcon;
    SequenceRepresentation *m_currentSequence = nullptr;
    QTimer m_refreshTimer{this};
    bool m_refreshConnected = false;
    // The deferred step after a re-entry, and the rebuild after a sequence
    // that committed at once; both die with the model.
    QTimer m_stepTimer{this};
    QTimer m_rebuildTimer{this};
    void (ZoneQuickselectDataModel::*m_pendingStep)() = nullptr;
};

class CHZoneQuickselectDataModel : public ZoneQuickselectDataModel
{
    Q_OBJECT
public:
    explicit CHZoneQuickselectDataModel(FunctionUnit *unit);
    void populateMenuItems() override;
};

class DHWZoneQuickselectDataModel : public ZoneQuickselectDataModel
{
    Q_OBJECT
public:
    explicit DHWZoneQuickselectDataModel(FunctionUnit *unit);
    void populateMenuItems() override;
};

class DHWPrimaryZoneQuickselectDataModel : public ZoneQuickselectDataModel
{
    Q_OBJECT
public:
    explicit DHWPrimaryZoneQuickselectDataModel(FunctionUnit *unit);
    void populateMenuItems() override;
};
