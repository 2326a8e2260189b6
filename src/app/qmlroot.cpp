#include "app/qmlroot.h"

#include "app/qtquick1applicationviewer.h"

#include <QQmlContext>
#include <QQuickItem>

QPointer<QObject> &QmlRoot::standIn()
{
    static QPointer<QObject> root;
    return root;
}

QObject *QmlRoot::object()
{
    if (standIn())
        return standIn();
    return QtQuick1ApplicationViewer::instance()->rootObject();
}

void QmlRoot::setObject(QObject *root)
{
    standIn() = root;
}

bool QmlRoot::call(const char *function, const QVariantList &arguments)
{
    QObject *root = object();
    if (!root)
        return false;
    // invokeMethod takes each argument as a separate parameter, so the switch picks the call by
    // count and refuses more than four.
    const auto arg = [&arguments](int i) { return Q_ARG(QVariant, arguments.at(i)); };
    switch (arguments.size()) {
    case 0:
        return QMetaObject::invokeMethod(root, function, Qt::DirectConnection);
    case 1:
        return QMetaObject::invokeMethod(root, function, Qt::DirectConnection, arg(0));
    case 2:
        return QMetaObject::invokeMethod(root, function, Qt::DirectConnection, arg(0), arg(1));
    case 3:
        return QMetaObject::invokeMethod(root, function, Qt::DirectConnection, arg(0), arg(1), arg(2));
    case 4:
        return QMetaObject::invokeMethod(root, function, Qt::DirectConnection, arg(0), arg(1), arg(2), arg(3));
    default:
        return false;
    }
}

void QmlRoot::setContextProperty(const QString &name, const QVariant &value)
{
    QQmlContext *context = QtQuick1ApplicationViewer::instance()->rootContext();
    // The engine wakes every binding that reads the name even when the value
    // stays the same.
    const QVariant current = context->contextProperty(name);
    // The type is compared as well, so a value of another type that compares equal is still set;
    // an unset name is always set.
    if (current.isValid() && current.userType() == value.userType() && current == value)
        return;
    context->setContextProperty(name, value);
}
