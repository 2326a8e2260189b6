#pragma once

#include "foundation/logger.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Makers of one shape, found by a class name: what the factories of this
// layer (screen models, tiles, editors) hold for the screen layers above,
// which register them at start-up. A later maker of the same name replaces
// the earlier one. GUI thread only.
template <typename Result, typename... Args>
class NamedMakers
{
public:
    using Maker = std::function<Result(Args...)>;

    // `what` names the kind in the error line, e.g. "data model".
    explicit NamedMakers(const char *what) : m_what(what) {}

    void add(const QString &name, Maker maker) { m_makers.insert(name, std::move(maker)); }
    bool contains(const QString &name) const
    {
        const auto it = m_makers.constFind(name);
        return it != m_makers.cend() && bool(*it);
    }
    QStringList names() const { return m_makers.keys(); }
    void clear() { m_makers.clear(); }

    // What the maker of that name makes; an empty result, with an error
    // logged, when there is none.
    Result make(const QString &name, Args... args) const
    {
        const auto it = m_makers.constFind(name);
        if (it == m_makers.cend() || !*it) {
            LOGF_FROM("namedmakers", LogLevel::Error, "No %s %s registered", m_what, qPrintable(name));
            return Result();
        }
        return (*it)(std::forward<Args>(args)...);
    }

private:
    const char *m_what;
    QHash<QString, Maker> m_makers;
};
