#pragma once

#include "app/genericmultiplelistviewsmodel.h"

#include <vector>

class INode;

// A multiple-list screen whose lists are the active bus devices a subclass
// accepts, named by their display names in the registry's order; the
// subclass builds the rows of the chosen device. A device chosen before the
// screen opens is published as modelPreselected; whether it is shown first
// or alone is the subclass's choice.
class DeviceSelectionDataModel : public GenericMultipleListViewsModel
{
    Q_OBJECT
public:
    // The preselected device may be null: the user then chooses it. Not
    // owned.
    explicit DeviceSelectionDataModel(INode *preselectedNode);
    ~DeviceSelectionDataModel() override;

    // The chosen device; null when none is chosen.
    INode *selectedNode() const { return m_selectedNode; }
    const std::vector<INode *> &deviceNodes() const { return m_deviceNodes; }

protected:
    void populateModelAtIndex(int index) override;
    void loadModelNames() override;

    // Whether the device gets a list.
    virtual bool acceptsNode(INode *node) = 0;
    // Fills the rows for the selected device.
    virtual void populateModel() = 0;

private:
    INode *m_selectedNode;
    // In list order, parallel to modelNames.
    std::vector<INode *> m_deviceNodes;
};
