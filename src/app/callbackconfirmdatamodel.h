#pragma once

#include "app/confirmdatamodel.h"

#include <functional>

// A confirmation of an action handed in by the caller (shown on
// "ConfirmScreen"): "Confirm" runs the action, "Cancel" and back run
// nothing. Made by the opener with make_shared; no factory name.
class CallbackConfirmDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    // An empty action confirms without doing anything, and still leaves.
    CallbackConfirmDataModel(std::function<void()> action, const QString &title, const QString &description);
    ~CallbackConfirmDataModel() override;

    void onConfirmed() override;

private:
    std::function<void()> m_action;
};
