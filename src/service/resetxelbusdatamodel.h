#pragma once

#include "app/confirmdatamodel.h"

class INode;

// The confirmation of an automatic detection of the system bus devices,
// asked of the node given (may be null).
class ResetXelbusDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    explicit ResetXelbusDataModel(INode *node);
    ~ResetXelbusDataModel() override;

    INode *node() const { return m_node; }

    void onConfirmed() override;

private:
    INode *m_node;
};
