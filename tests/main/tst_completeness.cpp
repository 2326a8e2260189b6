#include "app/editorfactory.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screenmodelfactory.h"
#include "app/tilefactory.h"
#include "app/vx7application.h"
#include "main/registerscreens.h"
#include "sourcescan.h"
#include "testmain.h"
#include "translationtexts.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Names the program already asks for whose page or maker a later issue
// brings, each with the issue it waits for. A name leaves this list with the
// issue that builds it. A listed name that is built, or that nothing asks
// for any more, fails the test too, so the list stays true; it is empty once
// every screen is built.
struct NotYetBuilt
{
    const char *name;
    const char *waitsFor;
};
const std::vector<NotYetBuilt> notYetBuilt = {
    // Pages.
    // Data models.
};

// Upper-case texts with an underscore that are no translation ids.
const struct
{
    const char *pattern;
    const char *reason;
} notTranslationIds[] = {
    {"^FG[0-9A-F]{4}_[ABX]_[0-9A-Fa-f]{2}$", "the registered names of the function-group menus"},
    {"^(QT|TAVRINO)_[A-Z0-9_]+$", "environment variables of Qt and of the program"},
    {"^NOT_RUNNING$", "a state name of the plug-in framework"},
    {"^SCAN_RESULTS$", "a command of the Wi-Fi supplicant"},
};

QString waitingFor(const QString &name)
{
    for (const auto &waiting : notYetBuilt) {
        if (name == QLatin1String(waiting.name))
            return QString::fromLatin1(waiting.waitsFor);
    }
    return QString();
}

struct Translations
{
    QHash<QString, QString> english;
    QHash<QString, QString> german;
};

// The ids a .ts file holds more than once (lrelease keeps one of them).
QStringList repeatedTsIds(const QString &path)
{
    QSet<QString> seen;
    QStringList repeated;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot open %1>").arg(path)};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("message"))
            continue;
        const QString id = xml.attributes().value(QStringLiteral("id")).toString();
        if (seen.contains(id))
            repeated.append(id);
        seen.insert(id);
    }
    return repeated;
}

} // namespace

// Every screen the program can show is complete: each page it asks for
// compiles, each screen model, tile, editor and menu it asks for by name is
// registered once the screen layers are handed in, and each text id it shows
// has an English and a German text. What the code asks for is read from the
// sources (src/, qml/) and from the menu descriptions; names a later issue
// brings stand in notYetBuilt.
class TestCompleteness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesCompile_data();
    void pagesCompile();
    void makersRegistered_data();
    void makersRegistered();
    void menusRegistered_data();
    void menusRegistered();
    void textsTranslated_data();
    void textsTranslated();
    void everyTextIdOnce();
    void notYetBuiltIsStillAsked();

private:
    QList<Source> m_cpp;
    QList<Source> m_qml;
    Asked m_pages;
    Asked m_models;
    Asked m_tiles;
    Asked m_editors;
    Asked m_menus;
    Asked m_ids;
};

void TestCompleteness::initTestCase()
{
    registerScreens();
    VX7Application::registerQmlTypes();
    MenuDescriptionManager::instance().createMenuDescriptions();

    m_cpp = readSources(QStringLiteral("src"), {"*.cpp", "*.h"});
    m_qml = readSources(QStringLiteral("qml"), {"*.qml", "*.js"});
    QVERIFY(m_cpp.size() > 100);
    QVERIFY(m_qml.size() > 5);

    // Pages: named in the sources and by the menu descriptions.
    m_pages = askedPages(m_cpp);

    // Makers, by the factory asked; a factory may be held in a variable.
    const struct
    {
        const char *factory;
        const char *calls;
        Asked *asked;
    } factories[] = {
        {"ScreenModelFactory", "create|createForUnit|createForNode|createForMenu|createForDatapoint", &m_models},
        {"TileFactory", "createForUnit|createForNode", &m_tiles},
        {"EditorFactory", "create", &m_editors},
    };
    for (const auto &factory : factories) {
        const QString name = QLatin1String(factory.factory);
        for (const Source &source : m_cpp) {
            QStringList receivers{QRegularExpression::escape(name + QStringLiteral("::instance()"))};
            const QRegularExpression alias(name + QStringLiteral("\\s*&\\s*(\\w+)\\s*="));
            for (auto it = alias.globalMatch(source.code); it.hasNext();)
                receivers << it.next().captured(1);
            scanCalls({source},
                      QRegularExpression(QStringLiteral("(?:%1)\\s*\\.\\s*(?:%2)\\s*\\(")
                                             .arg(receivers.join(QLatin1Char('|')), QLatin1String(factory.calls))),
                      true, *factory.asked);
        }
    }
    for (const Source &source : m_cpp) {
        const QRegularExpression wizards(QStringLiteral("\\.\\s*create(DeairationWizard|GasCalibrationWizard)\\s*\\("));
        for (auto it = wizards.globalMatch(source.code); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            note(m_models, match.captured(1) + QStringLiteral("DataModel"), source.where(match.capturedStart()));
        }
    }

    // Menus asked for by name.
    scanCalls(m_cpp,
              QRegularExpression(QStringLiteral("\\b(findMenuDescription|findMenuDescriptionOrDummy|"
                                                "StaticMenuRepresentation|MenuDescriptionWidgetRepresentation)\\s*\\(")),
              true, m_menus);

    // Text ids: what is looked up, and every upper-case text with an
    // underscore, which is how the program writes its ids wherever they go.
    scanCalls(m_cpp, QRegularExpression(QStringLiteral("\\b(qtTrId|QT_TRID_NOOP)\\s*\\(")), true, m_ids);
    scanCalls(m_qml, QRegularExpression(QStringLiteral("\\b(qsTrId|QT_TRID_NOOP|translated)\\s*\\(")), true, m_ids);
    const QRegularExpression idLike(QStringLiteral("\"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)\""));
    for (const QList<Source> *sources : {&m_cpp, &m_qml}) {
        for (const Source &source : *sources) {
            for (auto it = idLike.globalMatch(source.code); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                bool excluded = false;
                for (const auto &exclusion : notTranslationIds)
                    excluded = excluded || QRegularExpression(QLatin1String(exclusion.pattern)).match(match.captured(1)).hasMatch();
                if (!excluded)
                    note(m_ids, match.captured(1), source.where(match.capturedStart()));
            }
        }
    }
    QVERIFY(m_pages.contains(QStringLiteral("ListViewMenu")));
    QVERIFY(m_models.contains(QStringLiteral("HeatingCurveDataModel")));
    QVERIFY(m_ids.contains(QStringLiteral("ACTION_NOT_AVAILABLE")));
}

void TestCompleteness::pagesCompile_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("where");
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestCompleteness::pagesCompile()
{
    QFETCH(QString, page);
    QFETCH(QString, where);
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine(),
                            QUrl(QStringLiteral("qrc:/qml/") + page + QStringLiteral(".qml")));
    const QString waits = waitingFor(page);
    if (waits.isEmpty()) {
        QVERIFY2(component.isReady(), qPrintable(QStringLiteral("page \"%1\" (asked in %2) does not compile: %3")
                                                     .arg(page, where, component.errorString().trimmed())));
    } else {
        QVERIFY2(!component.isReady(),
                 qPrintable(QStringLiteral("page \"%1\" is built: take it off the not-yet-built list").arg(page)));
    }
}

void TestCompleteness::makersRegistered_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("registered");
    const struct
    {
        const char *kind;
        const Asked *asked;
        std::function<bool(const QString &)> registered;
    } kinds[] = {
        {"data model", &m_models, [](const QString &name) { return ScreenModelFactory::instance().isRegistered(name); }},
        {"tile", &m_tiles, [](const QString &name) { return TileFactory::instance().isRegistered(name); }},
        {"editor", &m_editors, [](const QString &name) { return EditorFactory::instance().isRegistered(name); }},
    };
    for (const auto &kind : kinds) {
        for (auto it = kind.asked->cbegin(); it != kind.asked->cend(); ++it) {
            QTest::addRow("%s %s", kind.kind, qPrintable(it.key()))
                << QString::fromLatin1(kind.kind) << it.key() << it.value() << kind.registered(it.key());
        }
    }
}

void TestCompleteness::makersRegistered()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, where);
    QFETCH(bool, registered);
    if (waitingFor(name).isEmpty()) {
        QVERIFY2(registered, qPrintable(QStringLiteral("%1 \"%2\" (asked in %3) is registered by no screen layer")
                                            .arg(kind, name, where)));
    } else {
        QVERIFY2(!registered, qPrintable(QStringLiteral("%1 \"%2\" is registered: take it off the not-yet-built list")
                                             .arg(kind, name)));
    }
}

void TestCompleteness::menusRegistered_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("where");
    for (auto it = m_menus.cbegin(); it != m_menus.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestCompleteness::menusRegistered()
{
    QFETCH(QString, menu);
    QFETCH(QString, where);
    bool found = false;
    for (MenuDescription *description : MenuDescriptionManager::instance().menuDescriptions())
        found = found || description->name().compare(menu, Qt::CaseInsensitive) == 0;
    QVERIFY2(found, qPrintable(QStringLiteral("menu \"%1\" (asked in %2) is in no catalogue").arg(menu, where)));
}

void TestCompleteness::textsTranslated_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("where");
    for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestCompleteness::textsTranslated()
{
    static const QHash<QString, QString> english =
        readTs(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/translations/lang.en_GB.ts"));
    static const QHash<QString, QString> german =
        readTs(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/translations/lang.de_DE.ts"));
    QVERIFY(!english.isEmpty() && !german.isEmpty());
    QFETCH(QString, id);
    QFETCH(QString, where);
    for (const auto *language : {&english, &german}) {
        const QString file = language == &english ? QStringLiteral("lang.en_GB.ts") : QStringLiteral("lang.de_DE.ts");
        // A blank text is a text: it stands where a menu has no help text.
        QVERIFY2(!language->value(id).isEmpty(),
                 qPrintable(QStringLiteral("text id %1 (used in %2) has no text in %3").arg(id, where, file)));
    }
}

void TestCompleteness::everyTextIdOnce()
{
    for (const char *name : {"lang.en_GB.ts", "lang.de_DE.ts"}) {
        const QStringList repeated =
            repeatedTsIds(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/translations/") + QLatin1String(name));
        QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("%1 repeats %2").arg(QLatin1String(name), repeated.join(", "))));
    }
}

void TestCompleteness::notYetBuiltIsStillAsked()
{
    for (const auto &waiting : notYetBuilt) {
        const QString name = QLatin1String(waiting.name);
        QVERIFY2(m_pages.contains(name) || m_models.contains(name) || m_tiles.contains(name) || m_editors.contains(name),
                 qPrintable(QStringLiteral("\"%1\" is asked for nowhere: take it off the not-yet-built list").arg(name)));
    }
}

TAVRINO_TEST_MAIN(TestCompleteness)
#include "tst_completeness.moc"
