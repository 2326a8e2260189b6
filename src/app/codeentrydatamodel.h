#pragma once

#include "app/datamodel.h"

#include <functional>

// The installer code entry on the page "CodeEntry": four digit wheels whose
// digits checkEntryCode compares, position by position, with the unit's
// installer code. A correct code raises the access level to Installer, tells
// the user so and then runs the call-back, or, without one, closes the entry.
// A wrong code only warns; the entry stays for another attempt.
//
// The installer code is the device configuration's entry "InstallerCode"
// (four decimal digits). A unit without a valid entry accepts no code.
class CodeEntryDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText NOTIFY hintTextChanged)

public:
    using Callback = std::function<void()>;

    // The settings entry holding the installer code.
    static const char *const InstallerCodeEntry;

    CodeEntryDataModel(const Callback &callback, const QString &hintText);
    ~CodeEntryDataModel() override;

    QString hintText() const { return m_hintText; }

    void onEntry() override;
    void onBackReEntry() override {}
    void onExit() override {}

    Q_INVOKABLE void checkEntryCode(int num1, int num2, int num3, int num4);

public slots:
    void setHintText(const QString &hintText);

signals:
    void hintTextChanged(const QString &hintText);

private:
    Callback m_callback;
    QString m_hintText;
};
