/*
 * Hands out editor screens by class name from one process-wide table of makers, which the editors
 * register and callers look up.
 */
#include "app/editorfactory.h"

#include "app/screen.h"

EditorFactory &EditorFactory::instance()
{
    static EditorFactory factory;
    return factory;
}

void EditorFactory::registerEditor(const QString &className, Maker maker)
{
    m_editors.add(className, std::move(maker));
}

std::unique_ptr<Screen> EditorFactory::create(const QString &className, IMetaDataPoint *dataPoint,
                                              const QString &title, const QString &description) const
{
    // Passes the datapoint, title and description to the maker registered under the name; the
    // named-makers table handles a missing name.
    return m_editors.make(className, dataPoint, title, description);
}

bool EditorFactory::isRegistered(const QString &className) const
{
    return m_editors.contains(className);
}

QStringList EditorFactory::registeredNames() const
{
    return m_editors.names();
}

void EditorFactory::resetForTesting()
{
    m_editors.clear();
}
