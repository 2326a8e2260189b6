/*
 * Walks the visible item tree for running texts whose "moving" property is true, and lets
 * QTest::qWaitFor poll that until none moves or the time runs out.
 */
#include "runningtexts.h"

#include <QByteArray>
#include <QMetaObject>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

namespace {

bool isRunningText(const QQuickItem *item)
{
    // The whole class chain is searched, matching by prefix, so QML types derived from MarqueeText
    // are found too.
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        if (QByteArray(meta->className()).startsWith("MarqueeText"))
            return true;
    }
    return false;
}

bool anyMoves(const QQuickItem *item)
{
    // A hidden item ends the search of its whole subtree.
    if (!item->isVisible())
        return false;
    if (isRunningText(item) && item->property("moving").toBool())
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) { return anyMoves(child); });
}

} // namespace

bool waitForRunningTextsToRest(QQuickItem *root, int timeoutMs)
{
    return root && QTest::qWaitFor([root] { return !anyMoves(root); }, timeoutMs);
}
