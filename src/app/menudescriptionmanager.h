#pragma once

#include <QString>
#include <QVector>

#include <functional>

class MenuDescription;

// The process-wide registry of the menu descriptions: filled once, in the
// order of its catalogue, looked up by name ignoring letter case. It owns the
// descriptions. GUI thread only.
//
// Most menus belong to the screen layers above this one, so the program
// hands the catalogue that makes all of them in at start-up.
class MenuDescriptionManager
{
public:
    using Catalogue = std::function<QVector<MenuDescription *>()>;

    static MenuDescriptionManager &instance();
    ~MenuDescriptionManager();

    MenuDescriptionManager(const MenuDescriptionManager &) = delete;
    MenuDescriptionManager &operator=(const MenuDescriptionManager &) = delete;

    void setCatalogue(Catalogue catalogue);

    // Makes every description of the catalogue, unless the registry is
    // already filled.
    void createMenuDescriptions();
    // The first description of the name, ignoring letter case; null, with an
    // error logged, when there is none.
    MenuDescription *findMenuDescription(const QString &name) const;
    // The description of the name, else the "Dummy" one; null before the
    // registry is filled. Both lookups log when they fail.
    MenuDescription *findMenuDescriptionOrDummy(const QString &name) const;

    const QVector<MenuDescription *> &menuDescriptions() const { return m_descriptions; }

    // Deletes the descriptions, so that the next createMenuDescriptions
    // makes them afresh.
    void resetForTesting();

private:
    MenuDescriptionManager() = default;

    Catalogue m_catalogue;
    QVector<MenuDescription *> m_descriptions;
};
