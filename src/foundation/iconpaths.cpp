/*
 * Builds qrc icon addresses from a folder, chosen by selection and size, and a file name picked
 * from a mode or zone number. Numbers without an icon of their own get the CH_On.png picture,
 * except in the operating-mode lookup, which gives an empty name.
 */
#include "foundation/iconpaths.h"

namespace {

const char *const kDefaultIcon = "CH_On.png";

} // namespace

QString getImagePath(bool selected, bool small)
{
    // Example: selected and small give "qrc:/resources/images/selected/30x30/".
    QString path = selected ? QStringLiteral("qrc:/resources/images/selected/")
                            : QStringLiteral("qrc:/resources/images/unselected/");
    if (small)
        path += QLatin1String("30x30/");
    return path;
}

QString getModeIconPath(int mode, bool selected, bool small)
{
    const char *file = kDefaultIcon;
    switch (mode) {
    case 0: file = "Scheduling.png"; break;
    case 1: file = "Manual_mode.png"; break;
    case 2: file = "Antifrost_V3.png"; break;
    case 3: file = "Temporary_override.png"; break;
    default: break;
    }
    // Example: mode 1, unselected, normal size gives
    // "qrc:/resources/images/unselected/Manual_mode.png".
    return getImagePath(selected, small) + QLatin1String(file);
}

QString getZoneIconPath(unsigned int zoneIcon, bool selected, bool small)
{
    const char *file = kDefaultIcon;
    // Zone icon 0 and anything above 13 get the default picture.
    switch (zoneIcon) {
    case 1: file = "All_zone.png"; break;
    case 2: file = "Bedroom.png"; break;
    case 3: file = "Livingroom.png"; break;
    case 4: file = "Study.png"; break;
    case 5: file = "Outdoor_sensor.png"; break;
    case 6: file = "Kitchen.png"; break;
    case 7: file = "Basement.png"; break;
    case 8: file = "Swimming_pool.png"; break;
    case 9:
    case 10:
    case 11:
    // Zone icons 9 to 12 share the one hot-water picture.
    case 12: file = "DHW_v1.png"; break;
    case 13: file = "Scheduling.png"; break;
    default: break;
    }
    return getImagePath(selected, small) + QLatin1String(file);
}

QString getIconPath(const QString &name, bool selected, bool small)
{
    return getImagePath(selected, small) + name + QLatin1String(".png");
}

QString getOperatingModeIconName(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral("Mode_Heating");
    case 1: return QStringLiteral("Mode_Off");
    case 2: return QStringLiteral("Mode_Auto");
    case 3: return QStringLiteral("Mode_Cooling");
    default: return QString();
    }
}

QString getOperatingModeIconPath(int mode, bool selected, bool small)
{
    // Example: mode 3, selected, normal size gives
    // "qrc:/resources/images/selected/Mode_Cooling.png".
    return getIconPath(getOperatingModeIconName(mode), selected, small);
}
