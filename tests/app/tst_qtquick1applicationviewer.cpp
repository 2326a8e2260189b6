/*
 * Tests the application viewer: how it resolves file paths against the folder of the running
 * program, its one shared instance beside freshly created ones, loading a main QML file that
 * resizes with the view, an engine quit that hides the view, import paths and image providers, and
 * reading QML files ahead of use. Every slot except processWideInstance builds and discards its
 * own viewer. The expected paths come from the running test executable, so they hold wherever the
 * binary is built.
 */
#include "app/qtquick1applicationviewer.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QtTest>

class TestQtQuick1ApplicationViewer : public QObject
{
    Q_OBJECT

private slots:
    void adjustPath_data();
    void adjustPath();
    void processWideInstance();
    void mainQmlFileSizedToView();
    void engineQuitClosesView();
    void importPathsAndImageProviders();
    void filesReadAhead();

private:
    // These helpers derive every expected path from the test binary: for a program at
    // /build/tests/app/tst they give /build/tests/app, tst and app.
    static QString appDir() { return QCoreApplication::applicationDirPath(); }
    static QString exeName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
    static QString appDirName() { return QFileInfo(appDir()).fileName(); }
};

void TestQtQuick1ApplicationViewer::adjustPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A resource URL and a relative path that exists nowhere both come back unchanged.
    QTest::newRow("resource address") << "qrc:/qml/EntryScreen.qml" << "qrc:/qml/EntryScreen.qml";
    QTest::newRow("missing file") << "qml/NoSuchScreen.qml" << "qml/NoSuchScreen.qml";
    // A bare name that exists beside the executable is made absolute by prefixing the program's
    // folder.
    QTest::newRow("beside the program") << exeName() << appDir() + "/" + exeName();
    // The program's own folder seen from its parent: the parent is tried first.
    QTest::newRow("above the program") << appDirName() + "/" + exeName()
                                       << appDir() + "/../" + appDirName() + "/" + exeName();
}

void TestQtQuick1ApplicationViewer::adjustPath()
{
    QFETCH(QString, path);
    // QTEST compares the result with the "expected" column of the current data row.
    QTEST(QtQuick1ApplicationViewer::adjustPath(path), "expected");
}

void TestQtQuick1ApplicationViewer::processWideInstance()
{
    QtQuick1ApplicationViewer *viewer = QtQuick1ApplicationViewer::instance();
    QVERIFY(viewer);
    // Repeated calls must hand back the same object, and it has no QObject parent.
    QCOMPARE(QtQuick1ApplicationViewer::instance(), viewer);
    QVERIFY(!viewer->parent());

    // create() makes a separate viewer; the scoped pointer deletes it when the slot ends, while
    // the shared instance is left alone.
    QScopedPointer<QtQuick1ApplicationViewer> other(QtQuick1ApplicationViewer::create());
    QVERIFY(other.data() != viewer);
}

void TestQtQuick1ApplicationViewer::mainQmlFileSizedToView()
{
    QtQuick1ApplicationViewer viewer;
    // The root object follows the view's size without any setting here.
    QCOMPARE(viewer.resizeMode(), QQuickView::SizeRootObjectToView);
    viewer.setMainQmlFile(QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/viewer.qml"));
    // A local file is expected to be loaded by the time setMainQmlFile returns, so no waiting is
    // needed before status and rootObject.
    QCOMPARE(viewer.status(), QQuickView::Ready);
    QVERIFY(viewer.rootObject());

    viewer.resize(480, 272);
    viewer.showExpanded();
    QVERIFY(viewer.isVisible());
    // showExpanded must leave the window in its normal state, neither maximized nor full screen,
    // so the explicit 480 by 272 size holds.
    QCOMPARE(viewer.windowState(), Qt::WindowNoState);
    // QTRY_COMPARE polls while events are processed, since the root item may take the view's size
    // only after the window is shown.
    QTRY_COMPARE(viewer.rootObject()->width(), 480.0);
    QCOMPARE(viewer.rootObject()->height(), 272.0);
}

void TestQtQuick1ApplicationViewer::engineQuitClosesView()
{
    QtQuick1ApplicationViewer viewer;
    viewer.setMainQmlFile(QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/viewer.qml"));
    QVERIFY(viewer.rootObject());
    viewer.showExpanded();
    QVERIFY(viewer.isVisible());

    // The spy is attached before the call so that the emission is counted.
    QSignalSpy quit(viewer.engine(), &QQmlEngine::quit);
    // quitApplication is a function of viewer.qml's root item; invokeMethod returns false if no
    // such method exists.
    QVERIFY(QMetaObject::invokeMethod(viewer.rootObject(), "quitApplication"));
    QCOMPARE(quit.count(), 1);
    // Hiding the view is the viewer's reaction to the engine's quit signal.
    QVERIFY(!viewer.isVisible());
}

void TestQtQuick1ApplicationViewer::importPathsAndImageProviders()
{
    QtQuick1ApplicationViewer viewer;
    // A folder beside the program's folder, as the build lays them out.
    const QString folder = QStringLiteral("compiled_resources");
    // Precondition: the folder must really exist next to the program's folder, or the resolved
    // path checked below could not be produced.
    QVERIFY(QFileInfo(appDir() + "/../" + folder).isDir());
    viewer.addImportPath(folder);
    // The relative name is resolved against the parent of the program's folder and stored in
    // cleaned form, without "..".
    QVERIFY(viewer.engine()->importPathList().contains(QDir::cleanPath(appDir() + "/../" + folder)));

    auto *provider = new QQuickImageProvider(QQmlImageProviderBase::Image);
    viewer.addImageProvider(QStringLiteral("probe"), provider);
    // The viewer passes the provider on to its engine under the same id, and removal clears that
    // id again.
    QCOMPARE(viewer.engine()->imageProvider(QStringLiteral("probe")), provider);
    viewer.removeImageProvider(QStringLiteral("probe"));
    QVERIFY(!viewer.engine()->imageProvider(QStringLiteral("probe")));
}

void TestQtQuick1ApplicationViewer::filesReadAhead()
{
    QtQuick1ApplicationViewer viewer;
    const QString file = QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/viewer.qml");
    // One existing and one absent file are read in a single call; each gets its own reading.
    viewer.readAhead({file, QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/absent.qml")});
    // Read on the loader thread; a page made of it later finds it read.
    const auto *reading = viewer.findChild<QQmlComponent *>();
    // The readings show up as QQmlComponent children of the viewer, and the first one found
    // belongs to the existing file.
    QVERIFY(reading);
    // Loading runs in the background, so the test polls until the first component becomes ready.
    QTRY_VERIFY(reading->isReady());
    QQmlComponent page(viewer.engine(), QUrl::fromLocalFile(file), QQmlComponent::Asynchronous);
    // Although it is asynchronous, this component is expected to be ready at once because the
    // engine has already read the same URL.
    QVERIFY(page.isReady());
    // A file that is not there ends its reading with an error and nothing else.
    QTRY_COMPARE(viewer.findChildren<QQmlComponent *>().last()->status(), QQmlComponent::Error);
}

// The macro supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
TAVRINO_TEST_MAIN(TestQtQuick1ApplicationViewer)
#include "tst_qtquick1applicationviewer.moc"
