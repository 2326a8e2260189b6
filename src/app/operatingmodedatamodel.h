#pragma once

#include "app/enuminputmenudatamodel.h"

#include <memory>

class IMetaDataPoint;

// The operating-mode menu (heating, off, automatic, cooling) over the
// appliance's operating-mode setting, on "EnumListViewMenu": the entries the
// appliance offers, and a hint naming the current mode with its icon.
class OperatingModeDataModel : public EnumInputMenuDataModel
{
    Q_OBJECT
public:
    // The datapoint is not owned.
    explicit OperatingModeDataModel(IMetaDataPointEnum *dataPoint);
    // Shares the datapoint with whoever opened the menu: it stays while the
    // menu is up. One that is no enumeration gives the empty menu.
    explicit OperatingModeDataModel(std::shared_ptr<IMetaDataPoint> dataPoint);
    ~OperatingModeDataModel() override;

    void onEntry() override;

protected:
    void populateValueDescriptions() override;
    void populateValueIcons() override;

private:
    IMetaDataPointEnum *m_dataPoint;
    std::shared_ptr<IMetaDataPoint> m_sharedDataPoint;
};
