/*
 * Exercises JsonSettingsStore, which reads and writes single string members of named JSON settings
 * files in an application folder that the tests redirect to a temporary directory. init gives each
 * test a fresh folder, and put and contents read and write files there directly, around the store.
 * OwnerPermissionCalls and RecordingFileCalls take over the file calls beneath DurableFile to
 * imitate unopenable files, refused renames and a power cut at a chosen call. The tests pin which
 * file is read, how unreadable files are kept aside under numbered .unreadable names, which
 * problems are logged only once, and that a write replaces the file whole.
 */
#include "foundation/durablefile.h"
#include "foundation/jsonsettingsstore.h"
#include "logcapture.h"
#include "recordingfilecalls.h"
#include "testmain.h"

#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Refuses to open for reading a file its owner may not read, as the system
// does for every user but root (the tests may run as root), and refuses
// renames while asked to.
class OwnerPermissionCalls : public DurableFileCalls
{
public:
    // Registering in the constructor and clearing in the destructor limits the override to the
    // object's scope, so tests declare it as a local before the stores it should affect.
    OwnerPermissionCalls() { DurableFileCalls::setForTesting(this); }
    ~OwnerPermissionCalls() override { DurableFileCalls::setForTesting(nullptr); }

    int open(const char *path, int flags, mode_t mode) override
    {
        struct stat status = {};
        // Only read-only opens of regular files that lack the owner read bit are refused. Writes,
        // folders and readable files pass through, so the store can still create a new file beside
        // an unopenable one.
        if ((flags & O_ACCMODE) == O_RDONLY && ::stat(path, &status) == 0 && S_ISREG(status.st_mode)
            && !(status.st_mode & S_IRUSR)) {
            // errno is set as the real call would set it, so the store's log line can name the
            // reason, here Permission denied.
            errno = EACCES;
            return -1;
        }
        return DurableFileCalls::open(path, flags, mode);
    }
    int rename(const char *from, const char *to) override
    {
        if (refuseRenames) {
            errno = EACCES;
            return -1;
        }
        return DurableFileCalls::rename(from, to);
    }
    // renameNoReplace is refused together with rename, so neither way of moving a file aside
    // succeeds while refuseRenames is set.
    int renameNoReplace(const char *from, const char *to) override
    {
        if (refuseRenames) {
            errno = EACCES;
            return -1;
        }
        return DurableFileCalls::renameNoReplace(from, to);
    }

    // Read on every call, so a test can switch it between writes on a live store.
    bool refuseRenames = false;
};

} // namespace

class TestJsonSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programFolderByDefault();
    void binFallbackUntilFirstWrite();
    void nonStringMembersReadEmpty_data();
    void nonStringMembersReadEmpty();
    void writeReplacesOneMemberIndentedSorted();
    void unknownFileNames_data();
    void unknownFileNames();
    void deviceConfigIsReadOnly();
    void folderNamedLikeTheFileIsNotTheFile();
    void changesByOthersAreSeen();
    void missingFilesReadEmpty();
    void writeNeverTruncatesInPlace();
    void storingTheTextAlreadyThereWritesNothing_data();
    void storingTheTextAlreadyThereWritesNothing();
    void readsSayWhereFromNotWhat();
    void writeFailsWhenFolderIsMissing();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void fileThatCannotBeOpenedIsMovedAside();
    void keptCopiesAreNeverReplaced();
    void aCutCopyIsLeftForTheStartToRemove();

private:
    // Accepts names with a subfolder, such as bin/PL5VX7.json.
    QString path(const QString &name) const { return m_dir->path() + '/' + name; }
    void put(const QString &name, const QByteArray &contents);
    QByteArray contents(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestJsonSettingsStore::init()
{
    // A new temporary directory per test keeps one test's files out of the next; cleanup removes
    // it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_dir->path());
}

void TestJsonSettingsStore::cleanup()
{
    // An empty folder restores the default, the program's own folder, as programFolderByDefault
    // checks.
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    m_dir.reset();
}

void TestJsonSettingsStore::put(const QString &name, const QByteArray &contents)
{
    // The parent folders are created first so put can place files under bin.
    QDir().mkpath(QFileInfo(path(name)).path());
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray TestJsonSettingsStore::contents(const QString &name) const
{
    QFile file(path(name));
    // A missing or unopenable file reads as an empty array, which the tests compare like any other
    // contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestJsonSettingsStore::programFolderByDefault()
{
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    QCOMPARE(JsonSettingsStore::applicationFolder(), QCoreApplication::applicationDirPath());
    JsonSettingsStore::setApplicationFolderForTesting(m_dir->path());
    QCOMPARE(JsonSettingsStore::applicationFolder(), m_dir->path());
}

void TestJsonSettingsStore::binFallbackUntilFirstWrite()
{
    // Only bin holds the file, so reads fall back to it. The first write then creates the file in
    // the application folder and leaves the bin copy as it was.
    put("bin/PL5VX7.json", R"({"ClickerIsOn":"true"})");
    JsonSettingsStore store;
    QCOMPARE(store.read("PL5VX7", "ClickerIsOn"), QString("true"));

    QVERIFY(store.write("PL5VX7", "CountrySelected", "224"));
    QVERIFY(QFile::exists(path("PL5VX7.json")));
    QCOMPARE(contents("bin/PL5VX7.json"), QByteArray(R"({"ClickerIsOn":"true"})"));

    // From now on the file in the program's folder is the one read.
    put("bin/PL5VX7.json", R"({"ClickerIsOn":"false"})");
    // Once the top-level file exists it wins. The new bin contents are ignored, and ClickerIsOn,
    // which the write carried over, still reads true.
    QCOMPARE(store.read("PL5VX7", "ClickerIsOn"), QString("true"));
    QCOMPARE(store.read("PL5VX7", "CountrySelected"), QString("224"));
}

void TestJsonSettingsStore::nonStringMembersReadEmpty_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("number") << QByteArray("224");
    QTest::newRow("boolean") << QByteArray("true");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("object") << QByteArray(R"({"a":"b"})");
    QTest::newRow("array") << QByteArray(R"(["a"])");
}

void TestJsonSettingsStore::nonStringMembersReadEmpty()
{
    QFETCH(QByteArray, value);
    // Splices the value in unquoted, e.g. {"Other":"x","Key":224} for the number row.
    put("PL5VX7.json", R"({"Other":"x","Key":)" + value + "}");
    LogCapture log;
    JsonSettingsStore store;
    QCOMPARE(store.read("PL5VX7", "Key"), QString());
    QCOMPARE(store.read("PL5VX7", "Other"), QString("x"));
    // Reading Key again after another read checks that the warning is not repeated on each read.
    QCOMPARE(store.read("PL5VX7", "Key"), QString());
    // Said once, with the key and the value as it stands.
    const QStringList lines = log.linesContaining("Settings file");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("WARNING")
                 && lines.first().contains(
                     QStringLiteral("Settings file %1: the value of \"Key\" is %2, not text; it reads as unset")
                         .arg(path("PL5VX7.json"), QString::fromUtf8(value))),
             qPrintable(lines.first()));
}

void TestJsonSettingsStore::writeReplacesOneMemberIndentedSorted()
{
    // The write keeps the non-string member n and the key with a slash. Output is sorted by key in
    // byte order, so "Version/Tag" comes before "a" because upper case sorts first, and is
    // indented four spaces with a final newline.
    put("PL5VX7.json", R"({"b":"2","Version/Tag":"keep","a":"1","n":5})");
    JsonSettingsStore store;
    QVERIFY(store.write("PL5VX7", "b", "two"));
    QCOMPARE(contents("PL5VX7.json"), QByteArray("{\n"
                                                 "    \"Version/Tag\": \"keep\",\n"
                                                 "    \"a\": \"1\",\n"
                                                 "    \"b\": \"two\",\n"
                                                 "    \"n\": 5\n"
                                                 "}\n"));
}

void TestJsonSettingsStore::unknownFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    // File names must match exactly: another letter case, a group with no file, or the name with
    // its extension are all unknown.
    QTest::newRow("other letter case") << "pl5vx7";
    QTest::newRow("group of no file") << "CALIBRATION";
    QTest::newRow("with extension") << "PL5VX7.json";
}

void TestJsonSettingsStore::unknownFileNames()
{
    QFETCH(QString, fileName);
    put("PL5VX7.json", R"({"Key":"value"})");
    JsonSettingsStore store;

    // ignoreMessage with a string must match the whole text, so the debug line reads exactly
    // Unknown file.
    QTest::ignoreMessage(QtDebugMsg, "Unknown file");
    QCOMPARE(store.read(fileName, "Key"), QString());

    QTest::ignoreMessage(QtDebugMsg, "Unknown file");
    // A write to an unknown file returns true while changing nothing, so the return value does not
    // prove the value was stored.
    QVERIFY(store.write(fileName, "Key", "changed"));
    QCOMPARE(contents("PL5VX7.json"), QByteArray(R"({"Key":"value"})"));
}

void TestJsonSettingsStore::deviceConfigIsReadOnly()
{
    put("DeviceConfig.json", R"({"Brand":"A"})");
    put("PL5VX7.json", R"({"Brand":"B"})");
    JsonSettingsStore store;
    QCOMPARE(store.read("DeviceConfig", "Brand"), QString("A"));
    QCOMPARE(store.read("PL5VX7", "Brand"), QString("B"));

    // DeviceConfig is readable, but a write to it returns true and leaves both files as they were.
    QVERIFY(store.write("DeviceConfig", "Brand", "C"));
    QCOMPARE(contents("DeviceConfig.json"), QByteArray(R"({"Brand":"A"})"));
    QCOMPARE(contents("PL5VX7.json"), QByteArray(R"({"Brand":"B"})"));
}

void TestJsonSettingsStore::folderNamedLikeTheFileIsNotTheFile()
{
    // A folder takes the file's name in the application folder. fileExists does not count it, so
    // reads fall back to bin while writes cannot create the file.
    QVERIFY(QDir().mkpath(path("PL5VX7.json")));
    put("bin/PL5VX7.json", R"({"Key":"from bin"})");
    QVERIFY(!JsonSettingsStore::fileExists(path("PL5VX7.json")));
    QVERIFY(JsonSettingsStore::fileExists(path("bin/PL5VX7.json")));

    JsonSettingsStore store;
    QCOMPARE(store.read("PL5VX7", "Key"), QString("from bin"));
    LogCapture log;
    // Two failing writes give a single log line, which carries the system's reason, here Is a
    // directory.
    QVERIFY(!store.write("PL5VX7", "Key", "x"));
    QVERIFY(!store.write("PL5VX7", "Other", "y"));
    QVERIFY(QFileInfo(path("PL5VX7.json")).isDir());
    // The saves that fail are said once, naming the file.
    const QStringList lines = log.linesContaining("Settings file");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("ERROR")
                 && lines.first().contains(QStringLiteral("Settings file %1 cannot be written (").arg(path("PL5VX7.json")))
                 && lines.first().contains("Is a directory); the change is not stored"),
             qPrintable(lines.first()));

    // What could not be stored holds in this store, for the rest of the run;
    // the file, and another store, still say what was stored.
    QCOMPARE(store.read("PL5VX7", "Key"), QString("x"));
    QCOMPARE(store.read("PL5VX7", "Other"), QString("y"));
    // A fresh store sees only the file, so the values that failed to save live only in the store
    // that tried them.
    QCOMPARE(JsonSettingsStore().read("PL5VX7", "Key"), QString("from bin"));

    // Once a write succeeds, it is stored; the others still hold unstored.
    QVERIFY(QDir(path("PL5VX7.json")).removeRecursively());
    // The successful write stores only its own member. The file keeps Key from bin while this
    // store still reads its unstored x.
    QVERIFY(store.write("PL5VX7", "Other", "z"));
    QCOMPARE(QJsonDocument::fromJson(contents("PL5VX7.json")).object(),
             QJsonObject({{"Key", "from bin"}, {"Other", "z"}}));
    QCOMPARE(store.read("PL5VX7", "Other"), QString("z"));
    QCOMPARE(store.read("PL5VX7", "Key"), QString("x"));
    // The hand edit is seen for Other, which was stored. Writing Key again then puts x in the file
    // for any store.
    put("PL5VX7.json", R"({"Key":"by hand","Other":"by hand"})");
    QCOMPARE(store.read("PL5VX7", "Other"), QString("by hand"));
    QVERIFY(store.write("PL5VX7", "Key", "x"));
    QCOMPARE(JsonSettingsStore().read("PL5VX7", "Key"), QString("x"));
}

void TestJsonSettingsStore::changesByOthersAreSeen()
{
    put("PL5VX7.json", R"({"Key":"one"})");
    JsonSettingsStore store;
    QCOMPARE(store.read("PL5VX7", "Key"), QString("one"));
    put("PL5VX7.json", R"({"Key":"two"})");
    // Reads do not cache: each one sees the file as it now stands.
    QCOMPARE(store.read("PL5VX7", "Key"), QString("two"));

    // A write starts from the file as it is now, not as it was last read.
    put("PL5VX7.json", R"({"Key":"three","Other":"o"})");
    QVERIFY(store.write("PL5VX7", "New", "n"));
    QCOMPARE(store.read("PL5VX7", "Key"), QString("three"));
    QCOMPARE(store.read("PL5VX7", "Other"), QString("o"));
}

void TestJsonSettingsStore::missingFilesReadEmpty()
{
    JsonSettingsStore store;
    QCOMPARE(store.read("PL5VX7", "Key"), QString());
    QCOMPARE(store.read("DeviceConfig", "Key"), QString());
    // readFile on a path that does not exist returns an empty result.
    QVERIFY(store.readFile("/PL5VX7.json").isEmpty());

    QVERIFY(store.write("PL5VX7", "Key", "value"));
    QCOMPARE(QJsonDocument::fromJson(contents("PL5VX7.json")).object(), QJsonObject({{"Key", "value"}}));
    // The write creates PL5VX7.json from nothing, and reading DeviceConfig earlier created no
    // file.
    QVERIFY(!QFile::exists(path("DeviceConfig.json")));
}

void TestJsonSettingsStore::writeNeverTruncatesInPlace()
{
    // A second name for the old file shows whether it was rewritten in place
    // or replaced whole by a new one.
    const QByteArray old = R"({"Key":"old","Other":"o"})";
    put("PL5VX7.json", old);
    // A hard link shares the inode, so if the store rewrote the file in place the link would show
    // the new bytes.
    QCOMPARE(
        ::link(QFile::encodeName(path("PL5VX7.json")).constData(), QFile::encodeName(path("old-link")).constData()), 0);

    JsonSettingsStore store;
    QVERIFY(store.write("PL5VX7", "Key", "new"));
    QCOMPARE(contents("old-link"), old);
    QCOMPARE(store.read("PL5VX7", "Key"), QString("new"));
    QCOMPARE(store.read("PL5VX7", "Other"), QString("o"));
    // Only these two names remain, hidden files included, so the write leaves no temporary file
    // behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"PL5VX7.json", "old-link"}));
}

void TestJsonSettingsStore::storingTheTextAlreadyThereWritesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("replaced");
    // replaced says whether the write must produce a new inode. Equal text leaves the file alone,
    // including an empty string already present. Adding a missing member, or turning the number 5
    // into the text "5", counts as a change.
    QTest::newRow("same text") << QByteArray(R"({"Key":"on","Other":"o"})") << "on" << false;
    QTest::newRow("other text") << QByteArray(R"({"Key":"on","Other":"o"})") << "off" << true;
    QTest::newRow("empty text kept") << QByteArray(R"({"Key":"","Other":"o"})") << "" << false;
    QTest::newRow("empty text added") << QByteArray(R"({"Other":"o"})") << "" << true;
    QTest::newRow("number becomes text") << QByteArray(R"({"Key":5,"Other":"o"})") << "5" << true;
}

void TestJsonSettingsStore::storingTheTextAlreadyThereWritesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, value);
    QFETCH(bool, replaced);
    put("PL5VX7.json", file);
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(path("PL5VX7.json")).constData(), &before), 0);

    JsonSettingsStore store;
    QVERIFY(store.write("PL5VX7", "Key", value));
    QCOMPARE(store.read("PL5VX7", "Key"), value);
    // A replaced file is a new one.
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(path("PL5VX7.json")).constData(), &after), 0);
    // A new inode means the file was replaced; when it was not, the bytes must also be identical,
    // so nothing was reformatted.
    QCOMPARE(after.st_ino != before.st_ino, replaced);
    if (!replaced)
        QCOMPARE(contents("PL5VX7.json"), file);
}

namespace {
QStringList debugLines;
// Collects every message, debug ones included, so the test can search all output.
void keepDebugLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    debugLines << text;
}
} // namespace

void TestJsonSettingsStore::readsSayWhereFromNotWhat()
{
    put("PL5VX7.json", R"({"InstallerDetails":"Jane, 0123 456","WifiSettings":"s3cret"})");
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    JsonSettingsStore store;
    const QString installer = store.read("PL5VX7", "InstallerDetails");
    // The previous handler is restored before any QCOMPARE, whose failure returns early and would
    // leave this handler installed.
    qInstallMessageHandler(previous);
    QCOMPARE(installer, QString("Jane, 0123 456"));
    QVERIFY(debugLines.contains("application path " + m_dir->path()));
    const QString all = debugLines.join('\n');
    // Debug output may name the folder but never the values read, which here include personal
    // details and a password-like value.
    QVERIFY2(!all.contains("s3cret") && !all.contains("Jane"), qPrintable(all));
}

void TestJsonSettingsStore::writeFailsWhenFolderIsMissing()
{
    JsonSettingsStore::setApplicationFolderForTesting(path("missing"));
    JsonSettingsStore store;
    QVERIFY(!store.write("PL5VX7", "Key", "value"));
    // The store does not create a missing application folder.
    QVERIFY(!QFile::exists(path("missing")));
}

void TestJsonSettingsStore::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("unreadable");
    QTest::addColumn<bool>("keptAside");
    QTest::addColumn<QString>("problem");
    // keptAside is false only for the empty and blank rows, where there are no bytes to keep.
    // problem is the text the log line must hold, including the parser's byte offset.
    QTest::newRow("cut short") << QByteArray(R"({"Key":"value","Oth)") << true
                               << "is not valid JSON (unterminated string near byte 20)";
    QTest::newRow("not an object") << QByteArray(R"(["Key"])") << true << "holds no JSON object";
    QTest::newRow("garbage") << QByteArray("\x00\x01\xff", 3) << true << "is not valid JSON (illegal value near byte 1)";
    // Qt's parser takes them, but files such keys where no lookup finds them.
    QTest::newRow("raw control bytes in a key")
        << QByteArray("{\"Key\":\"value\",\"\x04\x00nuage\": \"nl\"}", 31) << true
        << "is not valid JSON (unescaped control character in a string near byte 16)";
    QTest::newRow("raw control byte in a value")
        << QByteArray("{\"Key\":\"a\tb\"}") << true
        << "is not valid JSON (unescaped control character in a string near byte 9)";
    QTest::newRow("empty") << QByteArray() << false << "is empty";
    QTest::newRow("blank") << QByteArray(" \n") << false << "is empty";
}

void TestJsonSettingsStore::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, unreadable);
    QFETCH(bool, keptAside);
    QFETCH(QString, problem);
    // An older copy already has the plain .unreadable name, so the new bytes must go to
    // .unreadable.2 and leave that copy alone.
    put("PL5VX7.json.unreadable", "an older copy");
    put("PL5VX7.json", unreadable);

    // One line, however often the file is read: the file, what is wrong and
    // what is kept. What holds something is kept before anything replaces it,
    // beside the copy kept before.
    LogCapture log;
    JsonSettingsStore store;
    QCOMPARE(store.read("PL5VX7", "Key"), QString());
    QCOMPARE(store.read("PL5VX7", "Key"), QString());
    const QStringList lines = log.linesContaining("Settings file");
    QCOMPARE(lines.size(), 1);
    // For the cut short row, the expected line reads: Settings file <dir>/PL5VX7.json is not valid
    // JSON (...); the unit goes on without its settings; its bytes are kept in
    // <dir>/PL5VX7.json.unreadable.2.
    const QString kept = keptAside ? QStringLiteral("its bytes are kept in ") + path("PL5VX7.json.unreadable.2")
                                   : QStringLiteral("there is nothing to keep of it");
    QVERIFY2(lines.first().contains("ERROR")
                 && lines.first().contains(
                     QStringLiteral("Settings file %1 %2; the unit goes on without its settings; %3")
                         .arg(path("PL5VX7.json"), problem, kept)),
             qPrintable(lines.first()));
    const auto keptAsBefore = [&] {
        QCOMPARE(contents("PL5VX7.json.unreadable"), QByteArray("an older copy"));
        QCOMPARE(QFile::exists(path("PL5VX7.json.unreadable.2")), keptAside);
        if (keptAside)
            QCOMPARE(contents("PL5VX7.json.unreadable.2"), unreadable);
    };
    keptAsBefore();

    // The unreadable contents give no members, so the new file holds only Key.
    QVERIFY(store.write("PL5VX7", "Key", "new"));
    QCOMPARE(QJsonDocument::fromJson(contents("PL5VX7.json")).object(), QJsonObject({{"Key", "new"}}));
    // unreadableCopyPath gives the plain copy name even when this run's bytes went to .2.
    QCOMPARE(JsonSettingsStore::unreadableCopyPath(), path("PL5VX7.json.unreadable"));
    keptAsBefore();

    // Once replaced, the file reads again and nothing more is set aside.
    QVERIFY(store.write("PL5VX7", "Other", "o"));
    keptAsBefore();
    QCOMPARE(store.read("PL5VX7", "Key"), QString("new"));
    // Three names when a .2 copy was made (the file, .unreadable and .unreadable.2), two
    // otherwise.
    QCOMPARE(QDir(m_dir->path()).entryList({"PL5VX7.json*"}, QDir::Files | QDir::Hidden).size(), keptAside ? 3 : 2);
}

void TestJsonSettingsStore::fileThatCannotBeOpenedIsMovedAside()
{
    OwnerPermissionCalls permissions;
    const QByteArray saved = R"({"CountrySelected":"224","LanguageSelected":"31"})";
    put("PL5VX7.json", saved);
    // Clearing every permission removes the owner read bit, which OwnerPermissionCalls turns into
    // EACCES even when the tests run as root.
    QVERIFY(QFile::setPermissions(path("PL5VX7.json"), QFileDevice::Permissions()));

    LogCapture log;
    JsonSettingsStore first;
    // Two stores share one log line, so the once-only record outlives a single store.
    JsonSettingsStore second;
    // Read by every store of the run, said once.
    QCOMPARE(first.read("PL5VX7", "CountrySelected"), QString());
    QCOMPARE(second.read("PL5VX7", "CountrySelected"), QString());
    QCOMPARE(first.read("PL5VX7", "LanguageSelected"), QString());
    QStringList lines = log.linesContaining("Settings file");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("ERROR")
                 && lines.first().contains(
                     QStringLiteral("Settings file %1 cannot be read (Permission denied); the unit goes on without its "
                                    "settings; it is moved to %2 before anything is saved")
                         .arg(path("PL5VX7.json"), path("PL5VX7.json.unreadable"))),
             qPrintable(lines.first()));

    // While it cannot be moved aside, nothing replaces it; said once.
    permissions.refuseRenames = true;
    log.clear();
    // Both writes fail and the file keeps its saved size: a file that could not be read is not
    // replaced until it has been moved aside.
    QVERIFY(!second.write("PL5VX7", "Key", "new"));
    QVERIFY(!second.write("PL5VX7", "Key", "new"));
    lines = log.linesContaining("Settings file");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("Settings file %1 cannot be moved to %2 (")
                                        .arg(path("PL5VX7.json"), path("PL5VX7.json.unreadable"))),
             qPrintable(lines.first()));
    QCOMPARE(QFileInfo(path("PL5VX7.json")).size(), qint64(saved.size()));
    QVERIFY(!QFile::exists(path("PL5VX7.json.unreadable")));

    // The first write keeps it whole under the copy's name.
    permissions.refuseRenames = false;
    log.clear();
    // The first successful write moves the file whole to .unreadable. The next write finds a
    // readable file and logs nothing.
    QVERIFY(second.write("PL5VX7", "Key", "new"));
    QVERIFY(first.write("PL5VX7", "Other", "o"));
    QCOMPARE(QFileInfo(path("PL5VX7.json.unreadable")).size(), qint64(saved.size()));
    QVERIFY(log.linesContaining("Settings file").isEmpty());

    // What the program wrote, the program reads at the next start.
    QVERIFY(QFileInfo(path("PL5VX7.json")).permissions() & QFileDevice::ReadOwner);
    JsonSettingsStore nextStart;
    QCOMPARE(nextStart.read("PL5VX7", "Key"), QString("new"));
    QCOMPARE(nextStart.read("PL5VX7", "Other"), QString("o"));
    QVERIFY(log.linesContaining("Settings file").isEmpty());
}

void TestJsonSettingsStore::keptCopiesAreNeverReplaced()
{
    LogCapture log;
    // The line that says where the file's bytes are kept; it is replaced.
    const auto unreadableAt = [&](const QByteArray &bytes) {
        put("PL5VX7.json", bytes);
        log.clear();
        JsonSettingsStore store;
        store.read("PL5VX7", "Key");
        const QStringList lines = logEntries(log).filter("Settings file");
        return lines.size() == 1 && store.write("PL5VX7", "Key", "saved") ? lines.first() : lines.join('\n');
    };
    // Each unreadable file in a copy of its own, the first under the plain
    // name; one kept before (by an earlier start) is not kept twice.
    QVERIFY(unreadableAt("first").endsWith("its bytes are kept in " + path("PL5VX7.json.unreadable")));
    QVERIFY(unreadableAt("second").endsWith("its bytes are kept in " + path("PL5VX7.json.unreadable.2")));
    // Bytes equal to the existing .unreadable copy are not stored again; the line names that copy
    // instead.
    QVERIFY(unreadableAt("first").endsWith("its bytes are kept in " + path("PL5VX7.json.unreadable")));
    // A name that anything has is passed over: a folder, a link to nothing.
    QVERIFY(QDir().mkpath(path("PL5VX7.json.unreadable.3")));
    QVERIFY(QFile::link(path("nowhere"), path("PL5VX7.json.unreadable.4")));
    // Names 3 and 4 are taken by a folder and a dangling symlink, so the next copy lands at 5.
    QVERIFY(unreadableAt("third").endsWith("its bytes are kept in " + path("PL5VX7.json.unreadable.5")));
    QCOMPARE(contents("PL5VX7.json.unreadable"), QByteArray("first"));
    QCOMPARE(contents("PL5VX7.json.unreadable.2"), QByteArray("second"));
    QCOMPARE(contents("PL5VX7.json.unreadable.5"), QByteArray("third"));
    QVERIFY(QFileInfo(path("PL5VX7.json.unreadable.3")).isDir());
    QVERIFY(QFileInfo(path("PL5VX7.json.unreadable.4")).isSymLink());

    // A file that cannot be opened goes to the next free name, whole.
    OwnerPermissionCalls permissions;
    put("PL5VX7.json", "unopenable");
    QVERIFY(QFile::setPermissions(path("PL5VX7.json"), QFileDevice::Permissions()));
    log.clear();
    JsonSettingsStore store;
    QCOMPARE(store.read("PL5VX7", "Key"), QString());
    QVERIFY2(log.contains("it is moved to " + path("PL5VX7.json.unreadable.6") + " before anything is saved"),
             qPrintable(log.text()));
    QVERIFY(store.write("PL5VX7", "Key", "saved"));
    QCOMPARE(contents("PL5VX7.json.unreadable"), QByteArray("first"));
    // 10 is the length of "unopenable", so the file was moved whole.
    QCOMPARE(QFileInfo(path("PL5VX7.json.unreadable.6")).size(), qint64(10));
    QCOMPARE(store.read("PL5VX7", "Key"), QString("saved"));
}

void TestJsonSettingsStore::aCutCopyIsLeftForTheStartToRemove()
{
    // The power fails as a second copy is renamed into place: what it left
    // bears the first copy's name, which the start's clean-up knows.
    put("PL5VX7.json.unreadable", "first");
    put("PL5VX7.json", "second");
    int renameAt = 0;
    {
        RecordingFileCalls calls;
        JsonSettingsStore store;
        store.read("PL5VX7", "Key");
        QStringList renames;
        for (const RecordingFileCalls::Call &call : calls.calls()) {
            if (call.name.startsWith("rename"))
                renames << QFileInfo(call.path).fileName().section('-', 0, 0) + " " + QFileInfo(call.target).fileName();
        }
        // The first copy's name is tried, and refused, without replacing it.
        QCOMPARE(renames, QStringList({"PL5VX7.json.unreadable.partial PL5VX7.json.unreadable",
                                       "PL5VX7.json.unreadable.partial PL5VX7.json.unreadable.2"}));
        QVERIFY2(durabilityFaults(calls.calls()).isEmpty(), qPrintable(calls.describe()));
        // Counts the calls before the first rename; the next run is cut at that index.
        for (renameAt = 0; !calls.calls().at(renameAt).name.startsWith("rename"); ++renameAt) {}
    }
    // The same again, up to the rename, by the next write.
    QVERIFY(QFile::remove(path("PL5VX7.json.unreadable.2")));
    {
        RecordingFileCalls calls;
        // Calls from index renameAt on are not carried out, as if the power failed at the rename.
        calls.cutAt(renameAt);
        JsonSettingsStore store;
        QVERIFY(!store.write("PL5VX7", "Key", "new"));
        // Cut at the rename: no call from there on is carried out.
        QVERIFY2(calls.wasCut() && calls.calls().size() == renameAt, qPrintable(calls.describe()));
    }
    // The start-up clean-up for the files the store writes removes one leftover, the cut .partial
    // copy, and keeps the file and the first copy.
    QCOMPARE(DurableFile::removeLeftovers(JsonSettingsStore::writtenFiles()), 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"PL5VX7.json", "PL5VX7.json.unreadable"}));
    QCOMPARE(contents("PL5VX7.json.unreadable"), QByteArray("first"));
}

TAVRINO_TEST_GUILESS_MAIN(TestJsonSettingsStore)
#include "tst_jsonsettingsstore.moc"
