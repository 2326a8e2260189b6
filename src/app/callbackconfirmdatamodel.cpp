/*
 * A confirmation model that holds one action supplied by the caller and runs it on confirm; an
 * empty action is skipped.
 */
#include "app/callbackconfirmdatamodel.h"

CallbackConfirmDataModel::CallbackConfirmDataModel(std::function<void()> action, const QString &title,
                                                   const QString &description)
    : m_action(std::move(action))
{
    setTitle(title);
    setDescription(description);
}

CallbackConfirmDataModel::~CallbackConfirmDataModel() = default;

void CallbackConfirmDataModel::onConfirmed()
{
    if (m_action)
        m_action();
}
