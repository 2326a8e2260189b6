/*
 * Checks FontLoader against the fonts in the common-resources bundle, which initTestCase registers
 * as a Qt resource and cleanupTestCase removes again. copyBundledFont copies the first bundled
 * .ttf into a temporary directory under any name, so a test can build a directory whose file
 * extensions it controls. The cases cover how loadFonts fills an empty filter list with "*.ttf",
 * returns the last id it handed out, returns 0 when nothing matches, keeps filters the caller
 * gives, and returns -1 for a file that cannot be loaded.
 */
#include "foundation/fontloader.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A resource path, readable only while the bundle registered in initTestCase stays registered.
const QString kFontDir = QStringLiteral(":/common/resources/fonts/");

} // namespace

class TestFontLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void bundledFontsAreRegistered();
    void nothingToLoad();
    void ownFilters();
    void unloadableFont();

private:
    QString copyBundledFont(const QTemporaryDir &dir, const QString &name);

    QString m_bundle;
    QString m_firstFont;
};

void TestFontLoader::initTestCase()
{
    // TAVRINO_BUILD_DIR is a string literal joined to the rest at compile time, so the bundle is
    // read from the build tree.
    m_bundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc");
    QVERIFY(QResource::registerResource(m_bundle));
    const QStringList fonts = QDir(kFontDir).entryList({QStringLiteral("*.ttf")});
    QVERIFY2(!fonts.isEmpty(), "the common-resources bundle holds no font");
    // The other tests copy this one font under other names, so no font files need to ship with
    // them.
    m_firstFont = kFontDir + fonts.first();
}

void TestFontLoader::cleanupTestCase()
{
    // Unregistering needs the same path that was registered.
    QResource::unregisterResource(m_bundle);
}

QString TestFontLoader::copyBundledFont(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    // QFile::copy does not overwrite an existing file, so copying to a name already present gives
    // an empty string, which callers check.
    return QFile::copy(m_firstFont, path) ? path : QString();
}

void TestFontLoader::bundledFontsAreRegistered()
{
    const int count = QDir(kFontDir).entryList({QStringLiteral("*.ttf")}).size();
    // As at start-up: the configuration read on a thread, asked for twice;
    // loading waits for it.
    FontLoader::readConfigurationAhead();
    FontLoader::readConfigurationAhead();
    FontLoader loader;
    QStringList filters;
    const int last = loader.loadFonts(kFontDir, filters);
    QCOMPARE(filters, QStringList {QStringLiteral("*.ttf")});
    // With ids handed out from 0, loading count fonts leaves the last id at count - 1 or higher;
    // for example, three fonts loaded first get ids 0 to 2.
    QVERIFY(last >= count - 1);
    // Ids are handed out in turn, so the fonts of this call are the last ones.
    for (int id = last - count + 1; id <= last; ++id) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QVERIFY2(families.size() == 1 && families.first().startsWith(QLatin1String("DejaVu")),
                 qPrintable(families.join(',')));
    }
}

void TestFontLoader::nothingToLoad()
{
    FontLoader loader;
    QStringList filters;
    // A missing directory returns 0 and leaves the filters untouched; only an existing directory
    // gets the default "*.ttf".
    QCOMPARE(loader.loadFonts(QStringLiteral("/nonexistent/fonts/"), filters), 0);
    QVERIFY(filters.isEmpty());

    QTemporaryDir dir;
    QCOMPARE(loader.loadFonts(dir.path(), filters), 0);
    QCOMPARE(filters, QStringList {QStringLiteral("*.ttf")});

    QVERIFY(!copyBundledFont(dir, QStringLiteral("font.otf")).isEmpty());
    // The filters still hold "*.ttf" from the previous call, so a lone .otf file matches nothing
    // and the result stays 0.
    QCOMPARE(loader.loadFonts(dir.path(), filters), 0);
}

void TestFontLoader::ownFilters()
{
    QTemporaryDir dir;
    const QString path = copyBundledFont(dir, QStringLiteral("font.otf"));
    QVERIFY(!path.isEmpty());
    FontLoader loader;
    QStringList filters {QStringLiteral("*.otf")};
    const int id = loader.loadFonts(dir.path(), filters);
    // A result above 0 tells a loaded font apart from the 0 returned when nothing loads.
    QVERIFY(id > 0);
    QCOMPARE(filters, QStringList {QStringLiteral("*.otf")});
    QVERIFY(!QFontDatabase::applicationFontFamilies(id).isEmpty());
    // Loading the same file again gives a new, higher id rather than reusing the earlier one.
    QVERIFY(loader.loadFont(path) > id);
}

void TestFontLoader::unloadableFont()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("broken.ttf")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();

    FontLoader loader;
    // Bad content and a missing file both give -1.
    QCOMPARE(loader.loadFont(broken.fileName()), -1);
    QCOMPARE(loader.loadFont(dir.filePath(QStringLiteral("missing.ttf"))), -1);
    QStringList filters;
    // The empty filters become "*.ttf", which matches the broken file only, so the call returns
    // -1.
    QCOMPARE(loader.loadFonts(dir.path(), filters), -1);

    // Whichever comes first, the broken font ends the loading with -1.
    QVERIFY(!copyBundledFont(dir, QStringLiteral("good.ttf")).isEmpty());
    QCOMPARE(loader.loadFonts(dir.path(), filters), -1);
}

TAVRINO_TEST_MAIN(TestFontLoader)
#include "tst_fontloader.moc"
