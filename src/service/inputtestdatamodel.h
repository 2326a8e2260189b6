#pragma once

#include "app/deviceselectiondatamodel.h"

class INode;

// The input test ("MultipleListViews"): per device, the live values of the
// input signals it lists for the test (its menu table 20), read-only. The
// rows get their values from the periodic refresh.
class InputTestDataModel : public DeviceSelectionDataModel
{
    Q_OBJECT
public:
    // The device may be null: the user then chooses it. Not owned.
    explicit InputTestDataModel(INode *preselectedNode = nullptr);
    ~InputTestDataModel() override;

    // Whether the node lists input signals for the test.
    static bool isInputTestAvailable(INode *node);

public slots:
    // The rows refresh through the base; nothing to do here.
    void updateData() {}

protected:
    bool acceptsNode(INode *node) override;
    void populateModel() override;
};
