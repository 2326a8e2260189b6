#pragma once

#include "app/datamodel.h"

class INode;

// The confirmation of a reset of the node's energy counters.
//
// So far the constructor with the screen's texts; the confirmation and its
// action come with the confirmation screens.
class ResetCountersDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit ResetCountersDataModel(INode *node);
    ~ResetCountersDataModel() override;

    INode *node() const { return m_node; }

private:
    INode *m_node;
};
