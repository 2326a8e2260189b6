/*
 * Keeps the process-wide registry of menu descriptions. A catalogue callback, set at start-up,
 * makes them all in one createMenuDescriptions call, and lookups walk the list in catalogue order.
 * The registry deletes the descriptions at exit or on a test reset.
 */
#include "app/menudescriptionmanager.h"

#include "app/menudescription.h"
#include "foundation/logger.h"

MenuDescriptionManager &MenuDescriptionManager::instance()
{
    static MenuDescriptionManager manager;
    return manager;
}

MenuDescriptionManager::~MenuDescriptionManager()
{
    qDeleteAll(m_descriptions);
}

void MenuDescriptionManager::setCatalogue(Catalogue catalogue)
{
    m_catalogue = std::move(catalogue);
}

void MenuDescriptionManager::createMenuDescriptions()
{
    // The registry fills only once, and only after setCatalogue; a call before that does nothing,
    // so a later call can still fill it.
    if (!m_descriptions.isEmpty() || !m_catalogue)
        return;
    const QVector<MenuDescription *> made = m_catalogue();
    for (MenuDescription *description : made) {
        // Null entries of the catalogue are dropped rather than stored.
        if (description)
            m_descriptions.append(description);
    }
}

MenuDescription *MenuDescriptionManager::findMenuDescription(const QString &name) const
{
    for (MenuDescription *description : m_descriptions) {
        if (description->name().compare(name, Qt::CaseInsensitive) == 0)
            return description;
    }
    LOGF(LogLevel::Error, "Menu Description %s was not found", qUtf8Printable(name));
    return nullptr;
}

MenuDescription *MenuDescriptionManager::findMenuDescriptionOrDummy(const QString &name) const
{
    if (MenuDescription *description = findMenuDescription(name))
        return description;
    // When the dummy is missing too, two errors are logged and null is returned.
    return findMenuDescription(QStringLiteral("dummy"));
}

void MenuDescriptionManager::resetForTesting()
{
    qDeleteAll(m_descriptions);
    m_descriptions.clear();
}
