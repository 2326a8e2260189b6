#pragma once

#include "app/callbackconfirmdatamodel.h"

// The confirmation step of a quick-select sequence: a call-back confirmation
// whose "Cancel" also runs the model's own back re-entry hook, for a
// subclass that steps its sequence back there.
class QuickSelectConfirmDataModel : public CallbackConfirmDataModel
{
    Q_OBJECT
public:
    QuickSelectConfirmDataModel(std::function<void()> action, QString title, QString description);
    ~QuickSelectConfirmDataModel() override;

    void onCanceled() override;
};
