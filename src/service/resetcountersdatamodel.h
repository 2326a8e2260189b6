#pragma once

#include "app/confirmdatamodel.h"

class INode;

// The confirmation of a reset of the energy counters of the node's heat
// pump: 0x5044, 0x5045 and 0x5046 of its producer unit are set to 0. The
// reset cannot be undone, so the confirmation is a destructive one.
class ResetCountersDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    explicit ResetCountersDataModel(INode *node);
    ~ResetCountersDataModel() override;

    INode *node() const { return m_node; }

    // Writes nothing unless the unit and all three counters are there; says
    // "reset" only when every write was taken.
    void onConfirmed() override;

private:
    INode *m_node;
};
