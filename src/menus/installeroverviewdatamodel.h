#pragma once

#include "app/datamodel.h"

#include <QList>
#include <QTimer>

class FunctionUnit;

// The installer overview ("InstallerOverview"): the datapoint search, then
// one row per unit with datapoints of every active device, grouped by
// device, each row the unit's tile. Per device: the producers, the
// cascades, the auto filling, the buffer tanks, the hot-water primary
// circuits, the zones, the outdoor sensors, then the other units by name.
// The rows are built when the screen is entered; while it is on top their
// values are refreshed 500 ms after it is shown, then every 5000 ms.
// GUI thread only.
class InstallerOverviewDataModel : public DataModel
{
    Q_OBJECT
public:
    InstallerOverviewDataModel();
    // Publishes the empty list before the rows go.
    ~InstallerOverviewDataModel() override;

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override;

    // Opens what the row opens, on the next turn of the event loop (the
    // page's call never replaces its own page midway); an index outside the
    // rows is ignored.
    Q_INVOKABLE void setSelectedIndex(int index);

    QTimer &refreshTimer() { return m_refreshTimer; }

public slots:
    void updateFunctionGroupRepresentations();

private:
    void populateFunctionGroupRepresentations();

    // The rows built, owned: the search entry first.
    QList<QObject *> m_entries;
    QTimer m_refreshTimer;
};

// The order of a device's other units: by name, then by subtype; false when
// either is null.
bool functionUnitLessThan(FunctionUnit *a, FunctionUnit *b);
