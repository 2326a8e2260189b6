/*
 * Tests the process-wide LanguageLoader against the built resource bundles, with its settings kept
 * in a temporary folder. Qt runs the slots in their declared order. The defaults are therefore
 * checked before qmlTextsFollowTheLanguage stores German, and that stored choice stays for the
 * rest of the run.
 */
#include "app/languageloader.h"
#include "app/qtquick1applicationviewer.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/databasemanager.h"
#include "foundation/jsonsettingsstore.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QtTest>

namespace {

// Bundles from the build tree; registering them in initTestCase supplies the translations the
// loader offers.
const QString kCommonBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc");
const QString kTranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");

} // namespace

class TestLanguageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void processWideInstanceWithDefaults();
    void qmlTextsFollowTheLanguage();

private:
    QTemporaryDir m_dir;
};

void TestLanguageLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Settings go to the temporary folder, so nothing stored reaches the real application folder
    // and the first test starts with no language stored.
    JsonSettingsStore::setApplicationFolderForTesting(m_dir.path());
    QVERIFY(QResource::registerResource(kCommonBundle));
    QVERIFY(QResource::registerResource(kTranslationBundle));
}

void TestLanguageLoader::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

void TestLanguageLoader::processWideInstanceWithDefaults()
{
    LanguageLoader &loader = LanguageLoader::instance();
    QCOMPARE(&LanguageLoader::instance(), &loader);

    // Starts as true, so the test shows that the call clears it when no language was stored.
    bool isSet = true;
    QCOMPARE(loader.getCurrentLanguage(&isSet), QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(!isSet);
    // The number of languages the registered bundles provide.
    QCOMPARE(loader.getAvailableLanguages().size(), 2);
}

void TestLanguageLoader::qmlTextsFollowTheLanguage()
{
    LanguageLoader &loader = LanguageLoader::instance();
    QQmlEngine *engine = QtQuick1ApplicationViewer::instance()->engine();
    engine->rootContext()->setContextProperty(QStringLiteral("LanguageLoader"), &loader);
    QQmlComponent component(engine);
    // Adding LanguageLoader.changed adds no text, as the comparisons show. It does tie the binding
    // to the loader, so the label is evaluated again when the language changes.
    component.setData("import QtQml 2.15\n"
                      "QtObject { property string label: qsTrId(\"NOT_SET\") + LanguageLoader.changed }",
                      QUrl());
    QScopedPointer<QObject> text(component.create());
    QVERIFY2(text, qPrintable(component.errorString()));
    QCOMPARE(text->property("label").toString(), QStringLiteral("NOT_SET"));

    QSignalSpy changed(&loader, &LanguageLoader::hasChanged);
    // One load gives one hasChanged, and the label shows the German translation at once.
    QVERIFY(loader.loadLanguage(QLocale(QLocale::German, QLocale::Germany), true));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(text->property("label").toString(), QStringLiteral("Nicht gesetzt"));

    // Stored in the program's settings.
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::LanguageSelected), QStringLiteral("42"));
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::CountrySelected), QStringLiteral("82"));
    bool isSet = false;
    QCOMPARE(loader.getCurrentLanguage(&isSet), QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(isSet);

    // A language without translations changes nothing.
    QVERIFY(!loader.loadLanguage(QLocale(QLocale::Spanish, QLocale::Spain), true));
    // The count stays at the one from the German load, and the settings still hold the German
    // choice.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(text->property("label").toString(), QStringLiteral("Nicht gesetzt"));
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::LanguageSelected), QStringLiteral("42"));
}

TAVRINO_TEST_MAIN(TestLanguageLoader)
#include "tst_languageloader.moc"
