// The bare Qt baseline of the start-up figures: a Qt Quick view of the unit's
// screen size showing one rectangle and one text, and nothing else.

#include <QGuiApplication>
#include <QQuickView>
#include <QUrl>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/window.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(480, 272);
    view.show();
    return application.exec();
}
