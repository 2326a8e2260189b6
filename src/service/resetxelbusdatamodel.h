#pragma once

#include "app/datamodel.h"

class INode;

// The confirmation of an automatic detection of the system bus devices, from the node given (may be null).
//
// So far the constructor with the screen's texts; the confirmation and its
// action come with the confirmation screens.
class ResetXelbusDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit ResetXelbusDataModel(INode *node);
    ~ResetXelbusDataModel() override;

    INode *node() const { return m_node; }

private:
    INode *m_node;
};
