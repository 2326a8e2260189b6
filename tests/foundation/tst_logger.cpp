/*
 * Checks the Logger's line layout, read back as text lines through LogCapture. A line is a
 * bracketed timestamp, a padded and coloured level label, "Tavrino: ", the location right-aligned
 * to 70 columns, and the bracketed message. The tests cover message clean-up (line feeds dropped,
 * a 1023-character cap) and the escaping of control bytes for each entry. They also check that
 * ready texts are not treated as formats, the looser LogStream line form, and that lines written
 * from several threads never interleave.
 */
#include "foundation/logger.h"
#include "logcapture.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The entries a message can come through: a format, bytes as they stand, a Qt string.
enum Entry { Format, Text, QtString };

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void lineFormat();
    void levelLabels_data();
    void levelLabels();
    void messageCleanup();
    void controlBytesEscaped_data();
    void controlBytesEscaped();
    void locationAlignment_data();
    void locationAlignment();
    void readyTextIsNotAFormat();
    void streamLines();
    void concurrentLinesDoNotMix();
};

void TestLogger::lineFormat()
{
    LogCapture capture;
    // Only the last path component of the file name appears in the location.
    Logger::instance().logf("/a/b/c/commandhelper", "readReply", 131, LogLevel::Warning,
                            "Reply was read, reply type: %d", 4);
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    const QString line = lines.first();

    // The location is file:line:function() followed by two blanks. Here it is 13 + 5 + 11 + 2 = 31
    // characters, so 39 blanks come before it to end at column 70.
    const QString location = QStringLiteral("commandhelper:131:readReply()  ");
    // The level name is padded to 11 characters inside its colour escape; 33 selects yellow.
    const QString expectedTail = QStringLiteral("\x1b[33mWARNING    \x1b[0mTavrino: ")
        + QString(70 - location.size(), ' ') + location + QStringLiteral("[Reply was read, reply type: 4]");
    QVERIFY2(line.endsWith(expectedTail), qPrintable(line));

    const QString stamp = line.left(line.size() - expectedTail.size());
    // The stamp looks like "[Mar 05 14:05:09.123] ": abbreviated month, two-digit day, and time
    // with milliseconds.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\[[A-Z][a-z]{2} \\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}\\] $"))
                 .match(stamp)
                 .hasMatch(),
             qPrintable(stamp));
}

void TestLogger::levelLabels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("label");
    // Levels 0 to 2 are bold red, 3 red, 4 yellow and 5 to 6 bold.
    QTest::newRow("emergency") << 0 << "\x1b[1;31mEMERGENCY  \x1b[0m";
    QTest::newRow("alert") << 1 << "\x1b[1;31mALERT      \x1b[0m";
    QTest::newRow("critical") << 2 << "\x1b[1;31mCRITICAL   \x1b[0m";
    QTest::newRow("error") << 3 << "\x1b[31mERROR      \x1b[0m";
    QTest::newRow("warning") << 4 << "\x1b[33mWARNING    \x1b[0m";
    QTest::newRow("notice") << 5 << "\x1b[1mNOTICE     \x1b[0m";
    QTest::newRow("info") << 6 << "\x1b[1mINFO       \x1b[0m";
    // Debug is written without any escape codes.
    QTest::newRow("debug, no escapes") << 7 << "DEBUG      ";
    // Levels outside 0..7 on either side fall back to an uncoloured UNKNOWN.
    QTest::newRow("above range") << 8 << "UNKNOWN    ";
    QTest::newRow("below range") << -1 << "UNKNOWN    ";
}

void TestLogger::levelLabels()
{
    QFETCH(int, level);
    QFETCH(QString, label);
    LogCapture capture;
    Logger::logfDefault("file", "fn", 1, level, "x");
    const QString line = capture.lines().value(0);
    QVERIFY2(line.contains("] " + label + "Tavrino: "), qPrintable(line));
}

void TestLogger::messageCleanup()
{
    LogCapture capture;
    // Line feeds are removed, not replaced, so "a\nb\n" becomes "ab".
    Logger::logfDefault("file", "fn", 1, LogLevel::Error, "a\nb\n");
    QVERIFY2(capture.lines().value(0).endsWith("[ab]"), qPrintable(capture.text()));

    capture.clear();
    const std::string longMessage(2000, 'x');
    Logger::logfDefault("file", "fn", 1, LogLevel::Error, "%s", longMessage.c_str());
    const QString line = capture.lines().value(0);
    // A 2000-character message is cut to 1023 characters; the next check proves no 1024th
    // survives.
    QVERIFY(line.endsWith("[" + QString(1023, 'x') + "]"));
    QVERIFY(!line.contains(QString(1024, 'x')));
}

void TestLogger::controlBytesEscaped_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("written");
    // A quoted row with a NUL inside: the rest of the message is not lost.
    const QByteArray withNul = QByteArray("row \"0G") + '\0' + QByteArray(" 1x\" is not hexadecimal (and 3 more)");
    // logText gets an explicit length, so the NUL is written as \x00 and the text after it is
    // kept.
    QTest::newRow("NUL in a ready text") << int(Text) << withNul
                                         << "[row \"0G\\x00 1x\" is not hexadecimal (and 3 more)]";
    // With "%s%cb", the message "a" and 0, the formatted text is a, NUL, b. The formatted length
    // is used, so the NUL does not end the message.
    QTest::newRow("NUL formatted with %c") << int(Format) << QByteArray("a") << "[a\\x00b]";
    // Escapes use two uppercase hex digits: a carriage return becomes \x0D.
    QTest::newRow("carriage return") << int(Text) << QByteArray("done\rfailed") << "[done\\x0Dfailed]";
    // An ESC coming from a Qt string is escaped, so a quoted colour code cannot recolour the rest
    // of the line.
    QTest::newRow("colour escape") << int(QtString) << QByteArray("\x1b[32mgreen") << "[\\x1B[32mgreen]";
    // Tab and DEL are escaped, while the line feed is dropped entirely.
    QTest::newRow("tab, delete and a line feed") << int(Text) << QByteArray("a\tb\x7f\nc")
                                                 << "[a\\x09b\\x7Fc]";
    // Bytes at or above 0x80 pass unescaped, so UTF-8 text such as the degree sign survives.
    QTest::newRow("UTF-8 kept") << int(QtString) << QByteArray("21.5 \xc2\xb0" "C") << QString::fromUtf8("[21.5 °C]");
}

// What a message quotes can neither end the line early nor change how the
// rest of it shows; a line feed is dropped as before.
void TestLogger::controlBytesEscaped()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, message);
    QFETCH(QString, written);
    LogCapture capture;
    if (entry == Format)
        Logger::logfDefault("file", "fn", 1, LogLevel::Warning, "%s%cb", message.constData(), 0);
    else if (entry == Text)
        Logger::instance().logText("file", "fn", 1, LogLevel::Warning,
                                   std::string_view(message.constData(), size_t(message.size())));
    else
        Logger::instance().log("file", "fn", 1, LogLevel::Warning, QString::fromUtf8(message));
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    // Anchoring on "()  " ties the message check to the position right after the location.
    QVERIFY2(lines.first().endsWith("()  " + written), qPrintable(lines.first()));
}

void TestLogger::locationAlignment_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("blanks");
    // The blanks are 70 minus the location length; a 70-character location gets none.
    QTest::newRow("exactly 70") << 70 << 0;
    QTest::newRow("30") << 30 << 40;
    // A location longer than 70 characters is written whole, with no blanks and no cutting.
    QTest::newRow("80, written whole") << 80 << 0;
}

void TestLogger::locationAlignment()
{
    QFETCH(int, length);
    QFETCH(int, blanks);
    // location = file + ":1:" + function + "()  "; fill the function name up
    // to the wanted length.
    const QByteArray function(length - int(strlen("f:1:()  ")), 'g');
    LogCapture capture;
    Logger::logfDefault("path/to/some/dir/f", function.constData(), 1, LogLevel::Debug, "m");
    const QString line = capture.lines().value(0);
    const QString location = "f:1:" + QString::fromLatin1(function) + "()  ";
    QCOMPARE(location.size(), length);
    QVERIFY2(line.contains("Tavrino: " + QString(blanks, ' ') + location + "[m]"), qPrintable(line));
}

void TestLogger::readyTextIsNotAFormat()
{
    LogCapture capture;
    // log takes a finished QString, so "%" and "%s" are written literally instead of being
    // expanded.
    Logger::instance().log("file", "fn", 1, LogLevel::Info, QStringLiteral("50 % done %s"));
    QVERIFY2(capture.lines().value(0).endsWith("[50 % done %s]"), qPrintable(capture.text()));
}

void TestLogger::streamLines()
{
    LogCapture capture;
    { LogStream(8) << "dropped"; }
    QCOMPARE(capture.text(), QString());

    { LogStream(-1) << "value " << 42 << QStringLiteral(" ü") << "\nsecond"; }
    { LogStream(LogLevel::Debug) << "debug"; }
    const QString text = capture.text();
    // Stream pieces, numbers and Qt strings included, join into one message after a tab. There is
    // no location or brackets, embedded line feeds are kept, and a final "\n" ends it.
    QVERIFY2(text.contains("] UNKNOWN    Tavrino:\tvalue 42 ü\nsecond\n"), qPrintable(text));
    QVERIFY2(text.contains("] DEBUG      Tavrino:\tdebug\n"), qPrintable(text));

    // Line breaks stay; other control bytes, a NUL too, are written escaped.
    capture.clear();
    { LogStream(LogLevel::Debug) << "a\rb\nc" << std::string("d\0e", 3); }
    // The carriage return is escaped while the line feed stays. The std::string keeps its embedded
    // NUL through its explicit length, which is written as \x00.
    QVERIFY2(capture.text().endsWith("] DEBUG      Tavrino:\ta\\x0Db\ncd\\x00e\n"), qPrintable(capture.text()));
}

void TestLogger::concurrentLinesDoNotMix()
{
    LogCapture capture;
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.push_back(QThread::create([t] {
            for (int i = 0; i < kLines; ++i)
                Logger::logfDefault("file", "worker", t, LogLevel::Debug, "thread %d line %d %s", t, i,
                                    "payload-payload-payload-payload");
        }));
        threads.back()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(10000));
        // Each thread is deleted only after wait reports it finished.
        delete thread;
    }
    const QStringList lines = capture.lines();
    // Four threads of 200 lines each must give exactly 800 lines. Each line must then match the
    // complete pattern, so no fragment of one line sits inside another.
    QCOMPARE(lines.size(), kThreads * kLines);
    static const QRegularExpression whole(
        QStringLiteral("^\\[[^\\]]+\\] DEBUG      Tavrino: +file:\\d:worker\\(\\)  \\[thread \\d line \\d+ "
                       "payload-payload-payload-payload\\]$"));
    for (const QString &line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
}

TAVRINO_TEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
