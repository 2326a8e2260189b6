#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The QML root object the program calls ("loadPage", "clearPage",
// "setNotificationText", ...) and the root context it publishes properties
// on. The root is the entry screen's in the view host; tests put a stand-in
// in its place, which is then called exactly as the entry screen would be.
class QmlRoot
{
public:
    // The stand-in when one is set, else the view host's root object (null
    // while no entry file is loaded).
    static QObject *object();
    // Null makes the view host's root current again. Not owned.
    static void setObject(QObject *root);

    // Calls the root's function directly, each argument as a QVariant, as
    // QML functions take them; false when there is no root or no such
    // function. At most four arguments.
    static bool call(const char *function, const QVariantList &arguments = QVariantList());

    // Sets a property of the view host's root context; a value it already
    // holds is left alone.
    static void setContextProperty(const QString &name, const QVariant &value);

private:
    static QPointer<QObject> &standIn();
};
