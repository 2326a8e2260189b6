/*
 * Installer code entry. The code is re-read from the "DeviceConfig" settings on every check,
 * accepted only as exactly four digits after trimming, and compared digit by digit with the four
 * wheel values. Success sets installer access, shows a notification and then hands control to the
 * callback, or confirms and exits through the navigation manager.
 */
#include "app/codeentrydatamodel.h"

#include "app/navigationmanager.h"
#include "foundation/installermode.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/logger.h"

#include <algorithm>

namespace {

// The four digits of the configured code; empty when the entry is missing or
// not four decimal digits.
QString installerCode()
{
    const QString code =
        JsonSettingsStore().read(QStringLiteral("DeviceConfig"), QLatin1String(CodeEntryDataModel::InstallerCodeEntry))
            .trimmed();
    // For example, "12a4" fails the digit test and "12345" fails the size test; both leave an
    // empty code.
    if (code.size() != 4 || !std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c.isDigit(); })) {
        // The value itself stays out of the log.
        LOGF(LogLevel::Warning, "No valid installer code in the device configuration");
        return QString();
    }
    return code;
}

} // namespace

const char *const CodeEntryDataModel::InstallerCodeEntry = "InstallerCode";

CodeEntryDataModel::CodeEntryDataModel(const Callback &callback, const QString &hintText)
    : DataModel(QString(), QString())
    , m_callback(callback)
    , m_hintText(hintText)
{
    setTitle(qtTrId("INSTALLER_ACCESS_CODE_TITLE"));
    setDescription(qtTrId("INSTALLER_ACCESS_CODE_DESCRIPTION"));
}

CodeEntryDataModel::~CodeEntryDataModel() = default;

void CodeEntryDataModel::onEntry()
{
    publishProperties();
}

void CodeEntryDataModel::checkEntryCode(int num1, int num2, int num3, int num4)
{
    const QString code = installerCode();
    const int entered[] = {num1, num2, num3, num4};
    // An empty code leaves correct false, so no entry is accepted. Otherwise each position's digit
    // value must equal that wheel's integer, and the loop stops at the first mismatch.
    bool correct = !code.isEmpty();
    for (int i = 0; correct && i < 4; ++i)
        correct = code.at(i).digitValue() == entered[i];
    if (!correct) {
        setNotificationText(1, qtTrId("INSTALLER_ACCESS_INCORRECT_NOTIFICATION"), NotificationMs);
        return;
    }
    // Access is raised before the notification and the callback, so both already run in installer
    // mode.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    setNotificationText(0, qtTrId("INSTALLER_ACCESS_GRANTED_NOTIFICATION"), NotificationMs);
    if (m_callback) {
        // The call-back may close this entry: it runs on a copy.
        const Callback callback = m_callback;
        callback();
    } else {
        // Without a callback, the entry confirms and leaves through the process-wide navigation
        // manager.
        NavigationManager::instance().confirmAndExit();
    }
}

void CodeEntryDataModel::setHintText(const QString &hintText)
{
    // Equal text returns early, so hintTextChanged fires only on a real change.
    if (m_hintText == hintText)
        return;
    m_hintText = hintText;
    emit hintTextChanged(m_hintText);
}
