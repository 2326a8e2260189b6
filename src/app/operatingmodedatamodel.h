#pragma once

#include "app/enuminputmenudatamodel.h"

// The operating-mode menu (heating, off, automatic, cooling) over the
// appliance's operating-mode setting, on "EnumListViewMenu": the entries the
// appliance offers, and a hint naming the current mode with its icon.
class OperatingModeDataModel : public EnumInputMenuDataModel
{
    Q_OBJECT
public:
    // The datapoint is not owned.
    explicit OperatingModeDataModel(IMetaDataPointEnum *dataPoint);
    ~OperatingModeDataModel() override;

    void onEntry() override;

protected:
    void populateValueDescriptions() override;
    void populateValueIcons() override;

private:
    IMetaDataPointEnum *m_dataPoint;
};
