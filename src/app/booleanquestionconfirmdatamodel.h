#pragma once

#include "app/confirmdatamodel.h"

#include <functional>

// A yes or no question (shown on "BooleanQuestionScreen"): "Yes" runs the yes
// action, "No" the no action, and either ends the question like an answer
// (the screen below gets its confirm re-entry); back runs neither. Made by
// the opener with make_shared; no factory name.
class BooleanQuestionConfirmDataModel : public ConfirmDataModel
{
    Q_OBJECT
public:
    // Either action may be empty.
    BooleanQuestionConfirmDataModel(std::function<void()> yesAction, std::function<void()> noAction,
                                    const QString &title, const QString &description);
    ~BooleanQuestionConfirmDataModel() override;

    Q_INVOKABLE void onConfirmed() override;
    Q_INVOKABLE void onCanceled() override;

private:
    std::function<void()> m_yesAction;
    std::function<void()> m_noAction;
};
