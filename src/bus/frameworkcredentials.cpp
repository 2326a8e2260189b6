/*
 * Reads the framework credentials as whole numbers from the device configuration. Each falls back
 * to its default when the entry is empty or not a number.
 */
#include "bus/frameworkcredentials.h"

#include "foundation/jsonsettingsstore.h"
#include "foundation/logger.h"

namespace {

int configured(const char *key, int fallback)
{
    const QString text = JsonSettingsStore().read(QStringLiteral("DeviceConfig"), QLatin1String(key));
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    // Surrounding blanks are trimmed, so " 2 " reads as 2; "two" logs a warning and gives the
    // fallback.
    const int value = text.trimmed().toInt(&ok);
    if (ok)
        return value;
    // The value itself stays out of the log.
    LOGF(LogLevel::Warning, "Device configuration entry %s is not a whole number, using the default", key);
    return fallback;
}

} // namespace

int FrameworkCredentials::datapointAuthentication()
{
    return configured("CanipDatapointAuthentication", 1);
}

int FrameworkCredentials::messageAuthentication()
{
    return configured("CanipMessageAuthentication", 0);
}
