#pragma once

#include "app/namedmakers.h"

#include <QString>
#include <QStringList>

#include <memory>

class IMetaDataPoint;
class Screen;

// Makes the editor of one datapoint by the editor's class name: from the
// datapoint, a title and a description it gives the editor's screen, its
// model with the page that shows it (a maker may choose the page by the
// datapoint, e.g. a wheel for a wide range). The editors live in the editors
// layer, which registers one maker per class in its hook
// (registerEditorScreenModels); the rows of this layer, the sequences of the
// home layer and the screens that set a value open them through here. An
// empty title or description leaves the editor to take it from the object
// dictionary. GUI thread only.
class EditorFactory
{
public:
    using Maker =
        std::function<std::unique_ptr<Screen>(IMetaDataPoint *dataPoint, const QString &title, const QString &description)>;

    static EditorFactory &instance();
    EditorFactory(const EditorFactory &) = delete;
    EditorFactory &operator=(const EditorFactory &) = delete;

    // A later maker of the same name replaces the earlier one.
    void registerEditor(const QString &className, Maker maker);

    // The editor's screen, not yet shown: push it with
    // NavigationManager::showScreen, or take its model and page apart. Null
    // when no editor of that name is registered (logged as an error) or its
    // maker refuses the datapoint (one of another kind).
    std::unique_ptr<Screen> create(const QString &className, IMetaDataPoint *dataPoint,
                                   const QString &title = QString(), const QString &description = QString()) const;

    bool isRegistered(const QString &className) const;
    QStringList registeredNames() const;
    // Forgets every maker.
    void resetForTesting();

private:
    EditorFactory() = default;

    NamedMakers<std::unique_ptr<Screen>, IMetaDataPoint *, const QString &, const QString &> m_editors{"editor"};
};
