#pragma once

#include "app/datamodel.h"

class INode;
class IWaterPressureService;

// The auto filling screen, "WaterPressureFillingScreen": the water pressure
// on a gauge and the start, pause and abort of the appliance's filling.
// Opened from the menu and the water-pressure tile without a node (the node
// of the first auto-filling unit is then taken), and by a node that starts
// needing auto filling.
//
// So far only what opens it: the node and its water pressure service; the
// pressures, the state machine and the buttons come with the screen.
class AutoFillingDataModel : public DataModel
{
    Q_OBJECT
public:
    // The node is not owned; null takes the node of the installation's
    // first auto-filling function unit, if any.
    explicit AutoFillingDataModel(INode *node = nullptr);
    ~AutoFillingDataModel() override;

    INode *node() const { return m_node; }
    IWaterPressureService *waterPressureService() const { return m_waterPressureService; }

private:
    INode *m_node;
    IWaterPressureService *m_waterPressureService = nullptr;
};
