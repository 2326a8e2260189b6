/*
 * Keeps the two texts of the completion screen; each setter stores a new value and emits its
 * change signal only when the text really differs, so repeated equal writes stay silent.
 */
#include "service/completiondatamodel.h"

CompletionDataModel::CompletionDataModel()
    : DataModel(QString(), QString())
{}

CompletionDataModel::~CompletionDataModel() = default;

void CompletionDataModel::setHintText(const QString &hintText)
{
    if (m_hintText == hintText)
        return;
    m_hintText = hintText;
    emit hintTextChanged(m_hintText);
}

void CompletionDataModel::setCompletionText(const QString &completionText)
{
    if (m_completionText == completionText)
        return;
    m_completionText = completionText;
    emit completionTextChanged(m_completionText);
}
