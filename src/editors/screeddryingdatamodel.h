#pragma once

#include "app/datamodel.h"

#include <QString>

#include <cstdint>

class IFunctionUnit;

// The screed drying settings of a zone (0x344D, 0x344E, 0x344F at the zone's
// own sub-index), one datapoint row each on the list page; selecting a row
// opens the editor of its kind. The rows read their values when built: on
// entry and on every return from an editor, never periodically.
class ScreedDryingDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit ScreedDryingDataModel(IFunctionUnit *functionUnit);
    ~ScreedDryingDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

    // The page's select with its cursor: currentIndex follows; a row there
    // is selected, an index outside the rows only moves currentIndex.
    Q_INVOKABLE void setSelectedIndex(int index);

    // currentIndex 0, then the rows.
    void onEntry() override;
    // Rows built anew; currentIndex kept.
    void onBackReEntry() override;
    void onExit() override;

    // Builds the rows of the three datapoints the unit has; without unit an
    // ERROR line and no rows.
    void addSetPoints();

private:
    // Appends the row of the unit's datapoint to rows; a non-empty name
    // replaces the row's dictionary name.
    static void addSetPoint(IFunctionUnit *functionUnit, uint16_t objectIndex, const QString &name,
                            QList<QObject *> &rows);

    IFunctionUnit *m_functionUnit;
};
