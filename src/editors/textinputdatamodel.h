#pragma once

#include "editors/datapointinputdatamodel.h"

#include <QString>

class IMetaDataPointString;

// The editor of one text datapoint (a zone name, an activity name) on
// "TextInputScreen", a keyboard worked with the dial. The page starts on
// initialText and refuses a character once the text's UTF-8 form would pass
// maxLength (no limit below 1); the confirmed text is written at once by
// setText, cut to what the datapoint holds, and the page leaves with
// confirmAndExit. Back and menu write nothing.
//
// A missing datapoint or one of another kind leaves the page empty and
// unlimited, and nothing is written; nothing is logged for it.
class TextInputDataModel : public DatapointInputDataModel
{
    Q_OBJECT
    Q_PROPERTY(QString initialText READ initialText WRITE setInitialText NOTIFY initialTextChanged)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)
    Q_PROPERTY(bool numericOnly READ numericOnly WRITE setNumericOnly NOTIFY numericOnlyChanged)

public:
    // The datapoint is not owned.
    TextInputDataModel(IMetaDataPointString *dataPoint, const QString &title, const QString &description);
    ~TextInputDataModel() override;

    // The text as written for a datapoint of `size` bytes (its NUL
    // included): for a size above 1, trimmed, padded with NULs or cut to
    // size − 1 characters, then shortened from the end until its UTF-8 form
    // takes at most size − 1 bytes; otherwise unchanged.
    static QString fitToSize(const QString &text, int size);

    QString initialText() const { return m_initialText; }
    int maxLength() const { return m_maxLength; }
    bool numericOnly() const { return m_numericOnly; }

    // Writes the text, fitted to the datapoint's size (a blocking write).
    Q_INVOKABLE void setText(const QString &text);
    // The page's notice (a translated text), for NotificationMs.
    Q_INVOKABLE void showNotification(const QString &text);

    static constexpr int NotificationMs = 5000;

    // Reads the text (trimmed) and the size: maxLength is the size − 1, so
    // −2 when the device reported none.
    void onEntry() override;

signals:
    void initialTextChanged(const QString &initialText);
    void maxLengthChanged(int maxLength);
    void numericOnlyChanged(bool numericOnly);

public slots:
    void setInitialText(const QString &initialText);
    void setMaxLength(int maxLength);
    void setNumericOnly(bool numericOnly);

private:
    IMetaDataPointString *m_string;
    QString m_initialText;
    int m_maxLength = 0;
    bool m_numericOnly = false;
};
