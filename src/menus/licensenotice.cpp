/*
 * Builds the licence page's notice from a translated template. The template is filled with the
 * framework version reported at run time, a fixed licence name and three settings read from the
 * DeviceConfig group. The class is also registered as a QML singleton.
 */
#include "menus/licensenotice.h"

#include "foundation/jsonsettingsstore.h"

#include <QQmlEngine>

namespace {

const char *const DefaultParty = "Tavrino Controls";
const char *const DefaultAddress = "opensource@tavrino.example";
const char *const DefaultDownloadSite = "https://www.gnu.org/licenses/lgpl-3.0.html";
// Qt's open-source licence since 5.7.
const char *const FrameworkLicence = "GNU Lesser General Public License version 3 (LGPLv3)";

// Reads the key afresh from a new store on each call. A missing key, or one holding only spaces,
// trims to empty and yields the fallback.
QString setting(const char *key, const char *fallback)
{
    const QString value = JsonSettingsStore().read(QStringLiteral("DeviceConfig"), QLatin1String(key)).trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

const char *const LicenseNotice::PartyKey = "LicenseSourceOfferParty";
const char *const LicenseNotice::AddressKey = "LicenseSourceOfferAddress";
const char *const LicenseNotice::DownloadSiteKey = "LicenseTextDownloadSite";

LicenseNotice::LicenseNotice(QObject *parent)
    : QObject(parent)
{}

QString LicenseNotice::text() const
{
    // QString::arg with several values fills the lowest-numbered place markers in order: version,
    // licence, download site, party, address.
    return qtTrId("LICENSE_INFO_NOTICE")
        .arg(QString::fromLatin1(qVersion()), QString::fromLatin1(FrameworkLicence),
             setting(DownloadSiteKey, DefaultDownloadSite), setting(PartyKey, DefaultParty),
             setting(AddressKey, DefaultAddress));
}

void LicenseNotice::registerQmlType()
{
    qmlRegisterSingletonType<LicenseNotice>("LicenseNotice", 1, 0, "LicenseNotice",
                                            [](QQmlEngine *, QJSEngine *) -> QObject * { return new LicenseNotice(); });
}
