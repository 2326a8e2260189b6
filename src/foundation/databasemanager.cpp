/*
 * Maps each numbered settings entry to a key name and a group, and hands the read or write
 * straight to the JSON settings store, which the manager owns for its whole lifetime.
 */
#include "foundation/databasemanager.h"

#include "foundation/jsonsettingsstore.h"

DatabaseManager &DatabaseManager::instance()
{
    static DatabaseManager manager;
    return manager;
}

DatabaseManager::DatabaseManager()
    : m_store(std::make_unique<JsonSettingsStore>())
{}

DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::resetToDefaults(const QString &what)
{
    Q_UNUSED(what)
}

bool DatabaseManager::setValue(DbEntry key, const QString &value)
{
    // An entry without a name falls back to its number, and one without a group to PL5VX7; both
    // lookups log the fallback.
    const QString name = GetStringVersionOfEnum(key);
    const QString group = GetDbLookupForEnum(key);
    return m_store->write(group, name, value);
}

QString DatabaseManager::getValue(DbEntry key)
{
    const QString name = GetStringVersionOfEnum(key);
    const QString group = GetDbLookupForEnum(key);
    return m_store->read(group, name);
}
