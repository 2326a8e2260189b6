#pragma once

#include "app/genericmultiplelistviewsmodel.h"

#include <QString>

#include <cstdint>
#include <vector>

class INode;
class IMetaDataPoint;
class MetaDataPointRepresentation;

// The versions of every active device and, last, of the appliance, on
// "MultipleListViews". A device lists its version object (0x2001), the
// appliance the master device's (0x2000). Version words show as
// "high.low"; a device's first row composes its full version from the
// firmware version, the build and the release kind, and the unit's own
// device adds the date of its object dictionary. The rows keep the values
// read when they were built.
class ShowVersionDataModel : public GenericMultipleListViewsModel
{
    Q_OBJECT
public:
    ShowVersionDataModel();
    ~ShowVersionDataModel() override;

    // Publishes again; nothing is read anew.
    void onBackReEntry() override;

protected:
    void populateModelAtIndex(int index) override;
    void loadModelNames() override;

private:
    // A device by its line and node id; the appliance has none.
    struct Entry
    {
        uint8_t lineId;
        uint8_t nodeId;
    };

    void buildRows(INode *node, uint16_t objectIndex);
    // Rewrites the row's value as the object's sub-index wants it; false
    // drops the row.
    bool applyRule(MetaDataPointRepresentation *row, uint16_t objectIndex, int subIndex, QString &full);
    void insertPlainRow(int position, const QString &name, const QString &description, const QString &value);

    // Parallel to modelNames, without the appliance.
    std::vector<Entry> m_devices;
};
