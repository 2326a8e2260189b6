/*
 * Builds the firmware update screen: the list of offered files, the description with the unit's
 * version and the dictionary date, and the progress the update manager reports through a connected
 * slot. loadFiles keeps m_fileNames and m_fullPaths in parallel, so the index of a shown name is
 * also the index of the path that setSelectedIndex hands to the manager. The file list is rebuilt
 * on entry and on back re-entry.
 */
#include "service/firmwareupdatedatamodel.h"

#include "dictionary/objectdictionaryhelper.h"
#include "foundation/databasemanager.h"
#include "foundation/firmwareupdatemanager.h"
#include "foundation/logger.h"
#include "service/simulationsettingsexport.h"
#include "system/systemconfigurationhelper.h"

#include <QRegularExpression>

FirmwareUpdateDataModel::FirmwareUpdateDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("FIRMWARE_UPDATE_TITLE"));
    setDescription(qtTrId("FIRMWARE_UPDATE_DESCRIPTION"));
    DataModel::publishProperties();
    // Sets the initial status and percentage before the connect; the percentage matches its
    // initial value, so only the status can signal here, and the attention request is still
    // raised.
    firmwareUpdateProgress(QString(), -2);
    connect(&FirmwareUpdateManager::instance(), &FirmwareUpdateManager::firmwareUpdateProgress, this,
            &FirmwareUpdateDataModel::firmwareUpdateProgress);
    setHeader(qtTrId("FIRMWARE_UPDATE_AVAILABLE_FILES_HEADER"));
    // Reads brand and revision before the first description, since updateDescription builds the
    // version text from them.
    readFactoryData();
}

FirmwareUpdateDataModel::~FirmwareUpdateDataModel() = default;

QStringList FirmwareUpdateDataModel::firmwareFiles()
{
    return FirmwareUpdateManager::instance().getFirmwareFiles();
}

void FirmwareUpdateDataModel::onEntry()
{
    // Entry starts at the first file; a back re-entry keeps the index it had.
    setCurrentIndex(0);
    loadFiles();
}

void FirmwareUpdateDataModel::onBackReEntry()
{
    loadFiles();
}

void FirmwareUpdateDataModel::readFactoryData()
{
    DatabaseManager &settings = DatabaseManager::instance();
    m_brand = settings.getValue(DbEntry::Brand);
    m_hardwareRevision = settings.getValue(DbEntry::HardwareRevision);
    if (m_brand.isEmpty())
        LOGF(LogLevel::Error, "Brand not found in Database");
    if (m_hardwareRevision.isEmpty())
        LOGF(LogLevel::Error, "Hardware revision not found in Database");
    updateDescription();
}

void FirmwareUpdateDataModel::updateDescription()
{
    DatabaseManager &settings = DatabaseManager::instance();
    const QString major = settings.getValue(DbEntry::VersionMajor);
    const QString minor = settings.getValue(DbEntry::VersionMinor);
    const QString build = settings.getValue(DbEntry::VersionBuild);
    // A unit whose factory data holds no version says so, rather than
    // showing the bare separators.
    const QString version = major.isEmpty() && minor.isEmpty() && build.isEmpty()
                                ? qtTrId("FIRMWARE_UPDATE_VERSION_UNKNOWN")
                                : major + QLatin1Char('.') + minor + QLatin1Char('.') + build + QLatin1Char('_')
                                      + m_hardwareRevision + QLatin1Char('_') + m_brand;
    QString date = ObjectDictionaryHelper::getInstance()->getGenerationDate();
    if (date.isEmpty())
        date = QStringLiteral("N/A");
    setDescription(qtTrId("FIRMWARE_UPDATE_CURRENT_VERSION_DESCRIPTION") + QStringLiteral(": ") + version
                   + QStringLiteral(". ") + qtTrId("FIRMWARE_UPDATE_OBD_GENERATION_DATE_DESCRIPTION") + date);
}

void FirmwareUpdateDataModel::loadFiles()
{
    static const QRegularExpression mountPoint(QStringLiteral("^/media/[^/]*/"));
    QStringList names;
    // Cleared before it is refilled, so paths from an earlier load cannot shift the indexes
    // against the new names.
    m_fullPaths.clear();
    // Three demo names are always appended after the manager's list.
    const QStringList files = firmwareFiles()
                              + QStringList {QStringLiteral("firmware_demo_file1.tgz.enc"),
                                             QStringLiteral("firmware_demo_file2.tgz.enc"),
                                             QStringLiteral("/media/sda1/firmware_demo_file3.tgz.enc")};
    for (const QString &file : files) {
        // Only names containing "tgz.enc" are kept, and trash info files for such names are
        // skipped.
        if (!file.contains(QLatin1String("tgz.enc")) || file.contains(QLatin1String("tgz.enc.trashinfo")))
            continue;
        m_fullPaths << file;
        QString name = file;
        // For example "/media/sda1/firmware_demo_file3.tgz.enc" loses "firmware_", then
        // ".tgz.enc", then the mount prefix, and is shown as "demo_file3". A name with no mount
        // prefix keeps its leading path.
        name.remove(QStringLiteral("firmware_")).remove(QStringLiteral(".tgz.enc")).remove(mountPoint);
        names << name;
    }
    setFileNames(names);
    updateDescription();
}

void FirmwareUpdateDataModel::setSelectedIndex(int index)
{
    // The index is stored even when it is out of range; an update starts only for an index valid
    // in both lists.
    setCurrentIndex(index);
    if (index >= 0 && index < m_fileNames.size() && index < m_fullPaths.size())
        FirmwareUpdateManager::instance().startFirmwareUpdate(m_fullPaths.at(index));
}

void FirmwareUpdateDataModel::handleLongSelectPress()
{
    // The copying notice is replaced by the result once copyLogFilesToUsb returns.
    setNotificationText(0, qtTrId("LOGFILES_COPYING_NOTIFICATION"), NotificationMs);
    if (copyLogFilesToUsb())
        setNotificationText(0, qtTrId("LOGFILES_COPIED_NOTIFICATION"), NotificationMs);
    else
        setNotificationText(2, qtTrId("LOGFILES_COPY_FAILED_NOTIFICATION"), NotificationMs);
}

void FirmwareUpdateDataModel::saveSimulationDatapoints()
{
    saveSimulationSettingsWithNotices(*this);
}

void FirmwareUpdateDataModel::firmwareUpdateProgress(const QString &status, int percentage)
{
    setStatus(status);
    setPercentage(percentage);
    // Every report from the manager, even one that does not change status or percentage, raises
    // the attention request.
    enableUserAttentionRequired();
}

// Each generated setter assigns and signals only on a change, so an equal value emits nothing.
#define FIRMWARE_SETTER(setter, member, type, signal) \
    void FirmwareUpdateDataModel::setter(type value)   \
    {                                                  \
        if (member == value)                           \
            return;                                    \
        member = value;                                \
        emit signal(member);                           \
    }

FIRMWARE_SETTER(setFileNames, m_fileNames, const QStringList &, fileNamesChanged)
FIRMWARE_SETTER(setStatus, m_status, const QString &, statusChanged)
FIRMWARE_SETTER(setPercentage, m_percentage, int, percentageChanged)
FIRMWARE_SETTER(setHeader, m_header, const QString &, headerChanged)
