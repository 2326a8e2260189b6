/*
 * Drives the country and language page through its buttons with a page fixture. The tests check
 * which list is shown, which row is current, what lands in the settings database, which locale the
 * loader is asked for and which screen follows the choice. Settings go to a temporary folder that
 * is set before the fixture is built, and init restores the stored country and language before
 * each test. Two loaders stand behind the page: one only records requests, the other installs real
 * translations so titles can be checked in German. The last two tests depend on running in order,
 * because the notice left by the failed save is cleared by the title test.
 */
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "dictionary/ilanguageloader.h"
#include "editors/countrylanguagedatamodel.h"
#include "foundation/databasemanager.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "logcapture.h"
#include "pagefixture.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Dutch and French offered; what was loaded is noted.
class TwoLanguages : public ILanguageLoader
{
public:
    QList<QLocale> getAvailableLanguages() override
    {
        return {QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale(QLocale::French, QLocale::France)};
    }
    // Reports English with isSet cleared, meaning no language has been chosen; a null isSet is
    // allowed.
    QLocale getCurrentLanguage(bool *isSet) override
    {
        if (isSet)
            *isSet = false;
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
    bool loadLanguage(const QLocale &locale, bool) override
    {
        // Every request is recorded and accepted, so tests can compare the list of loaded locales.
        loaded << locale;
        return true;
    }
    QList<QLocale> loaded;
};

// English and German offered; a language loaded brings its texts, as the
// program's loader does.
class GermanTexts : public ILanguageLoader
{
public:
    // Unloading on destruction means no translator stays installed once the loader is gone.
    ~GermanTexts() override { unload(); }
    QList<QLocale> getAvailableLanguages() override
    {
        return {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)};
    }
    QLocale getCurrentLanguage(bool *isSet) override
    {
        if (isSet)
            *isSet = false;
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
    bool loadLanguage(const QLocale &locale, bool) override
    {
        // Removing the previous translator first keeps at most one of this loader's translations
        // installed.
        unload();
        // The file name comes from the locale's name, so German in Germany loads lang.de_DE.qm;
        // the result is true only if both loading and installing succeed.
        m_loaded = m_translator.load(QStringLiteral(":/resources/translations/lang.%1.qm").arg(locale.name()))
                   && QCoreApplication::installTranslator(&m_translator);
        return m_loaded;
    }
    void unload()
    {
        // The translator is removed only if it was installed, so a second call, or a call before
        // any load, does nothing.
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
        m_loaded = false;
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// A bare model with a title only, shown as a screen to return to or to end at.
class PlainModel : public DataModel
{
    Q_OBJECT
public:
    explicit PlainModel(const QString &title)
        : DataModel(title, QString())
    {}
};

} // namespace

// The country and language page driven by its buttons: the country view,
// the language view with the country's language preselected, back between
// them, and where a choice leaves to.
class TestCountryLanguageScreen : public QObject
{
    Q_OBJECT

    using B = ButtonHandler;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void chooseInTheWizard();
    void chooseFromTheMenuEndsAtHome();
    void aSaveThatFailsIsShown();
    void theTitleFollowsTheLanguageChosen();

private:
    QString currentRow(const char *list) const;
    bool showsLanguages() const;

    // Holds the settings written during the run; QTemporaryDir deletes it when the test object
    // goes.
    QTemporaryDir m_settingsFolder;
    std::unique_ptr<PageFixture> m_pages;
    TwoLanguages m_languages;
};

void TestCountryLanguageScreen::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // This must be set before the fixture is built, so that settings read and written from then on
    // use the temporary folder.
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    m_pages = std::make_unique<PageFixture>();
}

void TestCountryLanguageScreen::init()
{
    // Every test starts from the same stored pair, because choosing on the page overwrites it.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::CountrySelected, QStringLiteral("21")));
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::LanguageSelected, QStringLiteral("30")));
    m_languages.loaded.clear();
}

void TestCountryLanguageScreen::cleanup()
{
    // Clears the home factory set by chooseFromTheMenuEndsAtHome, so later tests do not end on
    // that home screen.
    m_pages->navigation().setHomeScreenFactory({});
    m_pages->clear();
    // Makes C the default locale again, so no test starts with a locale left over from another.
    QLocale::setDefault(QLocale::c());
}

void TestCountryLanguageScreen::cleanupTestCase()
{
    // The fixture goes first, while the mapper and the settings folder still stand; the empty
    // string then removes the folder override.
    m_pages.reset();
    FunctionUnitMapper::resetForTesting();
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

QString TestCountryLanguageScreen::currentRow(const char *list) const
{
    QQuickItem *view = m_pages->find(QLatin1String(list));
    // A missing list reads as "<no list>", so a failed lookup shows up in the comparison message
    // instead of failing elsewhere.
    if (!view)
        return QStringLiteral("<no list>");
    const int row = view->property("currentIndex").toInt();
    const QStringList rows = view->property("model").toStringList();
    // An index outside the model reads as "<row n>", e.g. "<row -1>" when nothing is current.
    return rows.value(row, QStringLiteral("<row %1>").arg(row));
}

bool TestCountryLanguageScreen::showsLanguages() const
{
    // True only while the language list is visible and the country list hidden; both items must
    // exist.
    return m_pages->find(QStringLiteral("languageList"))->isVisible()
           && !m_pages->find(QStringLiteral("countryList"))->isVisible();
}

void TestCountryLanguageScreen::chooseInTheWizard()
{
    auto wizard = std::make_shared<PlainModel>(QStringLiteral("Wizard"));
    QVERIFY(m_pages->show(wizard, QStringLiteral("ListViewMenu")));
    // true opens the page as part of the wizard, so a finished choice returns to the wizard screen
    // beneath it.
    auto model = std::make_shared<CountryLanguageDataModel>(true, &m_languages);
    QVERIFY(m_pages->show(model, QStringLiteral("CountryLanguageScreen")));

    // The stored pair: Belgium in Dutch.
    QVERIFY(!showsLanguages());
    QCOMPARE(currentRow("countryList"), QStringLiteral("België"));
    const QString countryHeader = m_pages->text(QStringLiteral("header"));
    // The language view's header is later checked to differ from this one.
    QVERIFY(countryHeader.endsWith(QLatin1Char(':')));

    // The French-named row preselects French.
    QVERIFY(m_pages->press(B::Up));
    QCOMPARE(currentRow("countryList"), QStringLiteral("Belgique"));
    QVERIFY(m_pages->press(B::Select));
    QVERIFY(showsLanguages());
    QCOMPARE(currentRow("languageList"), QStringLiteral("Français"));
    QVERIFY(m_pages->text(QStringLiteral("header")) != countryHeader);

    // Back returns to the countries and stores nothing.
    QVERIFY(m_pages->press(B::Back));
    QVERIFY(!showsLanguages());
    // Back leaves this model current: the page steps from languages back to countries instead of
    // closing.
    QCOMPARE(m_pages->navigation().currentScreen()->dataModel().get(), model.get());
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::LanguageSelected), QStringLiteral("30"));
    QVERIFY(m_languages.loaded.isEmpty());

    // Belgium, then Dutch after all.
    QVERIFY(m_pages->press(B::Select));
    QVERIFY(m_pages->press(B::Down));
    QCOMPARE(currentRow("languageList"), QStringLiteral("Nederlands"));
    QVERIFY(m_pages->press(B::Select));
    // Country, language and country code are stored only on the final Select; the locale loaded
    // pairs the language chosen with the country of the row.
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::CountrySelected), QStringLiteral("21"));
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::LanguageSelected), QStringLiteral("30"));
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::CountryISO3166), QStringLiteral("56"));
    QCOMPARE(m_languages.loaded, QList<QLocale>{QLocale(QLocale::Dutch, QLocale::Belgium)});
    // Back in the wizard, which moves on.
    QCOMPARE(m_pages->navigation().currentScreen()->dataModel().get(), wizard.get());
}

void TestCountryLanguageScreen::chooseFromTheMenuEndsAtHome()
{
    auto home = std::make_shared<PlainModel>(QStringLiteral("Home"));
    m_pages->navigation().setHomeScreenFactory(
        [home] { return tavrino::make_unique<Screen>(home, QStringLiteral("ListViewMenu")); });
    auto menu = std::make_shared<PlainModel>(QStringLiteral("System settings"));
    QVERIFY(m_pages->show(menu, QStringLiteral("ListViewMenu")));
    // false opens the page from a menu, and a finished choice then goes to the home screen, not
    // back to the menu.
    auto model = std::make_shared<CountryLanguageDataModel>(false, &m_languages);
    QVERIFY(m_pages->show(model, QStringLiteral("CountryLanguageScreen")));

    // Two presses of Select accept the stored country and its preselected language.
    QVERIFY(m_pages->press(B::Select));
    QVERIFY(m_pages->press(B::Select));
    QCOMPARE(m_languages.loaded.size(), 1);
    QCOMPARE(m_pages->navigation().currentScreen()->dataModel().get(), home.get());
}

void TestCountryLanguageScreen::aSaveThatFailsIsShown()
{
    // A folder where the settings file belongs: nothing can be stored.
    const QString file = m_settingsFolder.filePath(QStringLiteral("PL5VX7.json"));
    // The remove must succeed, so the settings file has to exist when the test starts; a directory
    // with the same name then takes its place.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
    // The guard removes the directory at the end even when a check fails.
    const auto restore = qScopeGuard([file] { QDir(file).removeRecursively(); });
    auto wizard = std::make_shared<PlainModel>(QStringLiteral("Wizard"));
    QVERIFY(m_pages->show(wizard, QStringLiteral("ListViewMenu")));
    auto model = std::make_shared<CountryLanguageDataModel>(true, &m_languages);
    QVERIFY(m_pages->show(model, QStringLiteral("CountryLanguageScreen")));

    // Capturing starts here, so the lines counted come only from the choice.
    LogCapture log;
    QVERIFY(m_pages->press(B::Select));
    QVERIFY(m_pages->press(B::Select));
    // Said on the screen, and once in the log with the file; the choice
    // holds for now and the wizard goes on.
    QCOMPARE(m_pages->notificationText(), QStringLiteral("LOCALE_WRITE_FAILED_NOTIFICATION"));
    const QStringList lines = log.linesContaining(file);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("ERROR")), qPrintable(lines.first()));
    QCOMPARE(m_languages.loaded.size(), 1);
    QCOMPARE(m_pages->navigation().currentScreen()->dataModel().get(), wizard.get());
}

void TestCountryLanguageScreen::theTitleFollowsTheLanguageChosen()
{
    // With texts loaded, an id shown would be a fault: the notice an earlier
    // test left goes.
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "clearNotification"));
    // English is loaded first so the page shows real texts, not ids, before the choice.
    GermanTexts texts;
    QVERIFY(texts.loadLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom), false));
    // The guard removes the translator even if a check fails, so later tests see no German.
    const auto restore = qScopeGuard([&texts] { texts.unload(); });
    // A model made before the choice, as a menu's row is.
    auto madeBefore = std::make_shared<CountryLanguageDataModel>(false, &texts);
    auto wizard = std::make_shared<PlainModel>(QStringLiteral("Wizard"));
    QVERIFY(m_pages->show(wizard, QStringLiteral("ListViewMenu")));
    auto model = std::make_shared<CountryLanguageDataModel>(true, &texts);
    QVERIFY(m_pages->show(model, QStringLiteral("CountryLanguageScreen")));
    QCOMPARE(m_pages->text(QStringLiteral("title")), QStringLiteral("Country and language"));

    // Germany (the first row), then German (its language).
    QCOMPARE(currentRow("countryList"), QStringLiteral("Deutschland"));
    QVERIFY(m_pages->press(B::Select));
    QCOMPARE(currentRow("languageList"), QStringLiteral("Deutsch"));
    QVERIFY(m_pages->press(B::Select));
    // The model's own title turns German once German is loaded; the description is compared with
    // the id looked up now, with German installed.
    QCOMPARE(model->title(), QStringLiteral("Land und Sprache"));
    QCOMPARE(model->description(), qtTrId("LOCALE_SELECT_DESCRIPTION"));

    // A model built before the choice also shows the German title and header, so these texts must
    // be looked up when the page is shown, not when the model is built.
    QVERIFY(m_pages->show(madeBefore, QStringLiteral("CountryLanguageScreen")));
    QCOMPARE(m_pages->text(QStringLiteral("title")), QStringLiteral("Land und Sprache"));
    QCOMPARE(m_pages->text(QStringLiteral("header")), QStringLiteral("Land:"));
}

TAVRINO_TEST_MAIN(TestCountryLanguageScreen)
#include "tst_countrylanguagescreen.moc"
