#include "foundation/durablefile.h"
#include "logcapture.h"
#include "recordingfilecalls.h"
#include "testmain.h"

#include <QDirIterator>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestDurableFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sequenceAndItsChecker_data();
    void sequenceAndItsChecker();
    void cutAtEveryCall_data();
    void cutAtEveryCall();
    void failuresKeepTheTarget();
    void keepsPermissionsAndReplacesLinks();
    void fixedTemporaryNameReplacesALeftover();
    void leftoversOfCutWritesGoAndNothingElse();
    void numberedNames_data();
    void numberedNames();
    void newFileNeverReplacesOne();
    void newFileCutAtEveryCall();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList names() const
    {
        QStringList list = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        list.sort();
        return list;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDurableFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDurableFile::sequenceAndItsChecker_data()
{
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QString>("fault");
    QTest::newRow("whole sequence") << QString() << QString();
    QTest::newRow("without the file's sync") << "fdatasync" << "was not synced before it was renamed";
    QTest::newRow("without the folder's sync") << "fsync" << "was not synced after";
}

// The calls a replacement makes, and a checker that finds any sync left out.
void TestDurableFile::sequenceAndItsChecker()
{
    QFETCH(QString, leftOut);
    QFETCH(QString, fault);
    put(path("settings"), "old");
    RecordingFileCalls calls;
    if (!leftOut.isEmpty())
        calls.leaveOut(leftOut);

    QVERIFY(writeFileDurably(path("settings"), "new"));
    QCOMPARE(contents(path("settings")), QByteArray("new"));
    QCOMPARE(calls.replaced(), QStringList {path("settings")});
    const QStringList faults = durabilityFaults(calls.calls());
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n') + '\n' + calls.describe()));
        QStringList sequence;
        for (const RecordingFileCalls::Call &call : calls.calls())
            sequence.append(call.name + (call.path == m_dir->path() ? QStringLiteral("(folder)") : QString()));
        QCOMPARE(sequence, QStringList({"open", "write", "fdatasync", "close", "rename", "open(folder)",
                                        "fsync(folder)", "close(folder)"}));
    } else {
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
    }
}

void TestDurableFile::cutAtEveryCall_data()
{
    QTest::addColumn<bool>("existed");
    QTest::newRow("over an old file") << true;
    QTest::newRow("new file") << false;
}

// A cut at any call leaves the old contents or the new ones, never a part,
// and success is reported only once the new ones are durable.
void TestDurableFile::cutAtEveryCall()
{
    QFETCH(bool, existed);
    const QByteArray fresh(100000, 'n');
    int callCount = 0;
    {
        RecordingFileCalls whole;
        if (existed)
            put(path("file"), "old");
        QVERIFY(writeFileDurably(path("file"), fresh));
        callCount = whole.calls().size();
    }
    for (int cut = 0; cut < callCount; ++cut) {
        init();
        if (existed)
            put(path("file"), "old");
        RecordingFileCalls calls;
        calls.cutAt(cut);
        const bool written = writeFileDurably(path("file"), fresh);
        const QByteArray after = contents(path("file"));
        QVERIFY2(after == fresh || after == (existed ? QByteArray("old") : QByteArray("<missing>")),
                 qPrintable(QStringLiteral("cut at call %1").arg(cut)));
        // Success only once the new contents are durable.
        QVERIFY2(!written || (after == fresh && durabilityFaults(calls.calls()).isEmpty()),
                 qPrintable(QStringLiteral("cut at call %1 reported success").arg(cut)));
    }
}

void TestDurableFile::failuresKeepTheTarget()
{
    // No folder: nothing is created, and the reason is given.
    QString error;
    QVERIFY(!writeFileDurably(path("missing/file"), "x", &error));
    QVERIFY2(error.contains(QStringLiteral("No such file or directory")), qPrintable(error));

    // A folder in the way of the target: the rename fails, the temporary file goes.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("target")));
    QVERIFY(!writeFileDurably(path("target"), "x", &error));
    QVERIFY2(error.contains(QStringLiteral("cannot rename")), qPrintable(error));
    QVERIFY(QFileInfo(path("target")).isDir());
    QCOMPARE(names(), QStringList());

    // Given up before the commit: the target stays, the temporary file goes.
    put(path("file"), "old");
    {
        DurableFile file(path("file"));
        QVERIFY(file.open());
        QVERIFY(file.write("new"));
        QVERIFY(file.sync());
    }
    QCOMPARE(contents(path("file")), QByteArray("old"));
    QCOMPARE(names(), QStringList {"file"});
}

void TestDurableFile::keepsPermissionsAndReplacesLinks()
{
    put(path("private"), "old");
    QVERIFY(QFile::setPermissions(path("private"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(writeFileDurably(path("private"), "new"));
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(path("private")).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0600));

    // A link at the target's name is replaced; what it points at stays.
    put(path("elsewhere"), "keep");
    QVERIFY(QFile::link(path("elsewhere"), path("link")));
    QVERIFY(writeFileDurably(path("link"), "new"));
    QVERIFY(!QFileInfo(path("link")).isSymLink());
    QCOMPARE(contents(path("link")), QByteArray("new"));
    QCOMPARE(contents(path("elsewhere")), QByteArray("keep"));
}

void TestDurableFile::fixedTemporaryNameReplacesALeftover()
{
    // What an interrupted write left under the temporary name, even a link,
    // is replaced and never written through.
    put(path("elsewhere"), "keep");
    QVERIFY(QFile::link(path("elsewhere"), path("file.tmp")));
    DurableFile file(path("file"), path("file.tmp"));
    QVERIFY(file.open());
    QVERIFY(file.write("new"));
    QVERIFY(file.commit());
    QCOMPARE(contents(path("file")), QByteArray("new"));
    QCOMPARE(contents(path("elsewhere")), QByteArray("keep"));
    QCOMPARE(names(), QStringList({"elsewhere", "file"}));

    // The same object writes again.
    QVERIFY(file.open());
    QVERIFY(file.write("newer"));
    QVERIFY(file.commit());
    QCOMPARE(contents(path("file")), QByteArray("newer"));
}

// What a cut write leaves has a name of its own; the start removes those of
// the program's files, and of any file in a folder of its own, and leaves
// every other name, link and folder alone.
void TestDurableFile::leftoversOfCutWritesGoAndNothingElse()
{
    // Everything below the folder, links not followed.
    const auto everything = [this] {
        QStringList found;
        QDirIterator it(m_dir->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(m_dir->path()).relativeFilePath(it.next());
        found.sort();
        return found;
    };
    const auto cutWrite = [](const QString &target) {
        RecordingFileCalls calls;
        calls.cutAt(2); // after the write, before its sync: the power goes
        QVERIFY(!writeFileDurably(target, "half"));
    };
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("own")));
    put(path("settings.json"), "old");
    const QStringList clean = everything();
    cutWrite(path("settings.json"));
    cutWrite(path("settings.json"));
    cutWrite(path("own/123456Home.png"));
    QCOMPARE(everything().filter(QStringLiteral(".partial-")).size(), 3);
    QStringList expected = clean;

    // Like the naming, but not it; a file not named as the program's; links
    // and folders.
    cutWrite(path("other.json"));
    for (const QString &name : {"settings.json.partial-Ab12C", "settings.json.partial-Ab12Cde",
                                "settings.json.partial-Ab_2Cd", "settings.json.Ab12Cd", "settings.json.bak",
                                "xsettings.json.partial-Ab12Cd", ".partial-Ab12Cd", "own/.partial-Ab12Cd"})
        put(path(name), "keep");
    QVERIFY(QFile::link(path("settings.json"), path("settings.json.partial-Li12nk")));
    QVERIFY(QFile::link(path("settings.json"), path("own/linked.png.partial-Li12nk")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("settings.json.partial-Fo12ld")));
    expected += everything().filter(QStringLiteral("other.json.partial-"));
    expected += {"settings.json.partial-Ab12C", "settings.json.partial-Ab12Cde", "settings.json.partial-Ab_2Cd",
                 "settings.json.Ab12Cd", "settings.json.bak", "xsettings.json.partial-Ab12Cd", ".partial-Ab12Cd",
                 "own/.partial-Ab12Cd", "settings.json.partial-Li12nk", "own/linked.png.partial-Li12nk",
                 "settings.json.partial-Fo12ld"};
    expected.sort();

    LogCapture log;
    QCOMPARE(DurableFile::removeLeftovers({path("settings.json"), path("never-written.json")}, {path("own")}), 3);
    QCOMPARE(everything(), expected);
    QCOMPARE(contents(path("settings.json")), QByteArray("old"));
    QCOMPARE(log.count(QStringLiteral("left by a write that was cut short")), 3);

    // A folder that is not there is passed over.
    QCOMPARE(DurableFile::removeLeftovers({path("missing/settings.json")}, {path("missing")}), 0);
}

void TestDurableFile::numberedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("numbered");
    QTest::newRow("the first is the name") << "140307MainMenu.png" << 1 << "140307MainMenu.png";
    QTest::newRow("before the suffix") << "140307MainMenu.png" << 2 << "140307MainMenu-2.png";
    QTest::newRow("a dot in the title") << "140307Temp.set.png" << 12 << "140307Temp.set-12.png";
    QTest::newRow("no suffix") << "notes" << 3 << "notes-3";
}

void TestDurableFile::numberedNames()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, numbered);
    QCOMPARE(numberedFileName(path(name), number), path(numbered));
}

// A new file takes the first name nothing has, whatever has the others (a
// file, a link, a folder); it is as durable as a replacement.
void TestDurableFile::newFileNeverReplacesOne()
{
    QCOMPARE(writeNewFileDurably(path("shot.png"), "first"), path("shot.png"));
    put(path("elsewhere"), "keep");
    QVERIFY(QFile::link(path("elsewhere"), path("shot-2.png")));
    QVERIFY(QFile::link(path("nowhere"), path("shot-3.png")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("shot-4.png")));

    RecordingFileCalls calls;
    QCOMPARE(writeNewFileDurably(path("shot.png"), "second"), path("shot-5.png"));
    QCOMPARE(contents(path("shot.png")), QByteArray("first"));
    QCOMPARE(contents(path("elsewhere")), QByteArray("keep"));
    QVERIFY(QFileInfo(path("shot-2.png")).isSymLink());
    QVERIFY(QFileInfo(path("shot-3.png")).isSymLink());
    QCOMPARE(contents(path("shot-5.png")), QByteArray("second"));
    QCOMPARE(calls.replaced(), QStringList {path("shot-5.png")});
    QVERIFY2(durabilityFaults(calls.calls()).isEmpty(), qPrintable(calls.describe()));
    // Nothing left beside them.
    QCOMPARE(names(), QStringList({"elsewhere", "shot-2.png", "shot-3.png", "shot-5.png", "shot.png"}));

    // No folder: nothing is written, and the reason is given.
    QString error;
    QVERIFY(writeNewFileDurably(path("missing/shot.png"), "x", &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral("No such file or directory")), qPrintable(error));
}

// A cut at any call leaves the earlier file as it was, and the new name
// empty or whole.
void TestDurableFile::newFileCutAtEveryCall()
{
    const QByteArray fresh(100000, 'n');
    int callCount = 0;
    {
        put(path("shot.png"), "old");
        RecordingFileCalls whole;
        QCOMPARE(writeNewFileDurably(path("shot.png"), fresh), path("shot-2.png"));
        callCount = whole.calls().size();
    }
    for (int cut = 0; cut < callCount; ++cut) {
        init();
        put(path("shot.png"), "old");
        RecordingFileCalls calls;
        calls.cutAt(cut);
        const QString written = writeNewFileDurably(path("shot.png"), fresh);
        const QByteArray after = contents(path("shot-2.png"));
        const QString at = QStringLiteral("cut at call %1").arg(cut);
        QVERIFY2(contents(path("shot.png")) == "old", qPrintable(at));
        QVERIFY2(after == fresh || after == "<missing>", qPrintable(at));
        QVERIFY2(written.isEmpty() || (after == fresh && durabilityFaults(calls.calls()).isEmpty()),
                 qPrintable(at + QStringLiteral(" reported success")));
    }
}

TAVRINO_TEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durablefile.moc"
