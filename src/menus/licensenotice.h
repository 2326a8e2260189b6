#pragma once

#include <QObject>
#include <QString>

// The open-source notice of the user-interface framework that the licence
// page shows: the framework's version as the program runs it, its licence,
// where the licence text is found and who offers the source code where.
// The last three are product settings of the device configuration
// ("LicenseSourceOfferParty", "LicenseSourceOfferAddress",
// "LicenseTextDownloadSite"), with defaults where a key is missing or empty.
// Published to QML as the singleton LicenseNotice (import LicenseNotice 1.0).
class LicenseNotice : public QObject
{
    Q_OBJECT
public:
    static const char *const PartyKey;
    static const char *const AddressKey;
    static const char *const DownloadSiteKey;

    explicit LicenseNotice(QObject *parent = nullptr);

    // Translated, in the language shown now.
    Q_INVOKABLE QString text() const;

    static void registerQmlType();
};
