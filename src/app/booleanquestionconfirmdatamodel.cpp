/*
 * A yes/no confirmation model that stores two callbacks and runs the one that matches the answer;
 * the constructor only moves them in and sets the texts.
 */
#include "app/booleanquestionconfirmdatamodel.h"

BooleanQuestionConfirmDataModel::BooleanQuestionConfirmDataModel(std::function<void()> yesAction,
                                                                 std::function<void()> noAction,
                                                                 const QString &title, const QString &description)
    : m_yesAction(std::move(yesAction))
    , m_noAction(std::move(noAction))
{
    setTitle(title);
    setDescription(description);
}

BooleanQuestionConfirmDataModel::~BooleanQuestionConfirmDataModel() = default;

void BooleanQuestionConfirmDataModel::onConfirmed()
{
    // An empty yes action is skipped without error; the no action below is handled the same way.
    if (m_yesAction)
        m_yesAction();
}

void BooleanQuestionConfirmDataModel::onCanceled()
{
    if (m_noAction)
        m_noAction();
}
