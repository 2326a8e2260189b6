/*
 * Fixes the rowless licence menu's name and screen in the constructor; its title and description
 * are looked up in the translations on each call.
 */
#include "menus/licenseinformationdescription.h"

LicenseInformationDescription::LicenseInformationDescription()
{
    setName(QStringLiteral("LicenseInformationMenu"));
    setScreenName(QStringLiteral("LicenseInformationScreen"));
}

QString LicenseInformationDescription::title() const
{
    return qtTrId("LICENSE_INFO_TITLE");
}

QString LicenseInformationDescription::description() const
{
    return qtTrId("LICENSE_INFO_DESCRIPTION");
}

QList<QObject *> LicenseInformationDescription::createMenuItems()
{
    return QList<QObject *>();
}
