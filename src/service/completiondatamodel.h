#pragma once

#include "app/datamodel.h"

#include <QString>

// The model of "CompletionScreen", the end of a device operation: a hint
// and the result line. A wizard's completion step derives from it, sets
// both texts and handles select.
class CompletionDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText NOTIFY hintTextChanged)
    Q_PROPERTY(QString completionText READ completionText WRITE setCompletionText NOTIFY completionTextChanged)

public:
    CompletionDataModel();
    ~CompletionDataModel() override;

    QString hintText() const { return m_hintText; }
    QString completionText() const { return m_completionText; }

signals:
    void hintTextChanged(const QString &hintText);
    void completionTextChanged(const QString &completionText);

public slots:
    void setHintText(const QString &hintText);
    void setCompletionText(const QString &completionText);

private:
    QString m_hintText;
    QString m_completionText;
};
