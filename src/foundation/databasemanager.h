#pragma once

#include "foundation/idatabasemanager.h"

#include <memory>

class JsonSettingsStore;

// The one front through which the program reads and writes its numbered
// settings entries. Each entry is stored under its key name in the file its
// group names; nothing is cached here.
class DatabaseManager : public IDatabaseManager
{
public:
    static DatabaseManager &instance();
    ~DatabaseManager() override;

    DatabaseManager(const DatabaseManager &) = delete;
    DatabaseManager &operator=(const DatabaseManager &) = delete;

    // Kept for the factory reset, which has nothing to reset here.
    void resetToDefaults(const QString &what) override;
    bool setValue(DbEntry key, const QString &value) override;
    QString getValue(DbEntry key) override;

private:
    DatabaseManager();

    std::unique_ptr<JsonSettingsStore> m_store;
};
