#pragma once

#include "foundation/functiongrouptypeid.h"

#include <QList>
#include <QString>

#include <cstdint>

// The two tables read from text files beside the program: display names of
// device numbers and the function groups to leave out. Both live here because
// they share the file format and its number reading.

// Display names of 16-bit device numbers, from "<program folder>/resources/devicelist.txt".
class DeviceNameList
{
public:
    static DeviceNameList *instance();
    // Drops the table; the next instance() reads the file again, from the
    // given program folder (the program's own folder when empty).
    static void resetForTesting(const QString &programDir = QString());

    QString getDeviceName(uint16_t device) const;
    bool populate();

private:
    DeviceNameList();

    struct Entry
    {
        uint16_t device;
        QString name;
    };
    QList<Entry> m_entries;
};

// Function groups left out, by device, from "<program folder>/resources/blacklist.txt".
class DeviceBlacklist
{
public:
    static DeviceBlacklist *instance();
    static void resetForTesting(const QString &programDir = QString());

    bool isBlacklisted(const FunctionGroupTypeId &type, uint16_t device) const;
    bool populate();

private:
    DeviceBlacklist();

    static constexpr uint16_t kAnyDevice = 0xFFFF;
    static constexpr uint32_t kNoKey = 0xFFFFFFFF;

    struct Entry
    {
        uint16_t device;
        uint32_t key; // packed function-group type
    };
    QList<Entry> m_entries;
};
