/*
 * Checks, through table-driven Qt tests, that the icon path helpers build qrc paths from a
 * selected or unselected folder, with an optional 30x30 subfolder, and then append a file name
 * chosen by a mode, zone or operating-mode number. The imagePath table runs the four folder
 * combinations through every helper at once. The other tables tie each number to its file,
 * including numbers outside the known range that are expected to get a fallback file.
 */
#include "foundation/iconpaths.h"
#include "testmain.h"

#include <QtTest>

class TestIconPaths : public QObject
{
    Q_OBJECT

private slots:
    void imagePath_data();
    void imagePath();
    void iconPath();
    void modeIcons_data();
    void modeIcons();
    void zoneIcons_data();
    void zoneIcons();
    void operatingModeIcons_data();
    void operatingModeIcons();
};

void TestIconPaths::imagePath_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("path");
    // Selected and small are independent: small adds the 30x30 level beneath whichever state
    // folder is chosen, so these four rows cover every combination.
    QTest::newRow("selected small") << true << true << "qrc:/resources/images/selected/30x30/";
    QTest::newRow("selected") << true << false << "qrc:/resources/images/selected/";
    QTest::newRow("unselected small") << false << true << "qrc:/resources/images/unselected/30x30/";
    QTest::newRow("unselected") << false << false << "qrc:/resources/images/unselected/";
}

void TestIconPaths::imagePath()
{
    QFETCH(bool, selected);
    QFETCH(bool, small);
    QFETCH(QString, path);
    // Each helper is expected to start from the same prefix as getImagePath with the same two
    // flags. Mode 1 and zone 6 are simply known numbers whose file names the other tables pin.
    QCOMPARE(getImagePath(selected, small), path);
    QCOMPARE(getIconPath(QStringLiteral("Home"), selected, small), path + QStringLiteral("Home.png"));
    QCOMPARE(getModeIconPath(1, selected, small), path + QStringLiteral("Manual_mode.png"));
    QCOMPARE(getZoneIconPath(6, selected, small), path + QStringLiteral("Kitchen.png"));
}

void TestIconPaths::iconPath()
{
    QCOMPARE(getIconPath(QStringLiteral("Home"), true, true), QStringLiteral("qrc:/resources/images/selected/30x30/Home.png"));
    QCOMPARE(getIconPath(QStringLiteral("Magnifying_glass"), false, false),
             QStringLiteral("qrc:/resources/images/unselected/Magnifying_glass.png"));
}

void TestIconPaths::modeIcons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::newRow("0") << 0 << "Scheduling.png";
    QTest::newRow("1") << 1 << "Manual_mode.png";
    QTest::newRow("2") << 2 << "Antifrost_V3.png";
    QTest::newRow("3") << 3 << "Temporary_override.png";
    QTest::newRow("4") << 4 << "CH_On.png";
    // Modes 4 and -1 lie outside 0..3 and both are expected to give CH_On.png, the same file zone
    // 0 gives.
    QTest::newRow("-1") << -1 << "CH_On.png";
}

void TestIconPaths::modeIcons()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    QCOMPARE(getModeIconPath(mode, false, false), QStringLiteral("qrc:/resources/images/unselected/") + file);
}

void TestIconPaths::zoneIcons_data()
{
    // zoneIcon is unsigned, so uint(-1) arrives as the largest value, 4294967295 for a 32-bit
    // uint, and is expected to fall back to CH_On.png like 14.
    QTest::addColumn<uint>("zoneIcon");
    QTest::addColumn<QString>("file");
    QTest::newRow("0") << 0u << "CH_On.png";
    QTest::newRow("1") << 1u << "All_zone.png";
    QTest::newRow("2") << 2u << "Bedroom.png";
    QTest::newRow("3") << 3u << "Livingroom.png";
    QTest::newRow("4") << 4u << "Study.png";
    QTest::newRow("5") << 5u << "Outdoor_sensor.png";
    QTest::newRow("6") << 6u << "Kitchen.png";
    QTest::newRow("7") << 7u << "Basement.png";
    QTest::newRow("8") << 8u << "Swimming_pool.png";
    // Several numbers share one file: 9 and 12 both give DHW_v1.png, and 0 shares CH_On.png with
    // the out-of-range values.
    QTest::newRow("9") << 9u << "DHW_v1.png";
    QTest::newRow("12") << 12u << "DHW_v1.png";
    QTest::newRow("13") << 13u << "Scheduling.png";
    QTest::newRow("14") << 14u << "CH_On.png";
    QTest::newRow("-1 as unsigned") << uint(-1) << "CH_On.png";
}

void TestIconPaths::zoneIcons()
{
    QFETCH(uint, zoneIcon);
    QFETCH(QString, file);
    // Zone files are checked only in the selected small folder, because imagePath already covers
    // the folder part.
    QCOMPARE(getZoneIconPath(zoneIcon, true, true), QStringLiteral("qrc:/resources/images/selected/30x30/") + file);
}

void TestIconPaths::operatingModeIcons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("heating") << 0 << "Mode_Heating";
    QTest::newRow("off") << 1 << "Mode_Off";
    QTest::newRow("auto") << 2 << "Mode_Auto";
    QTest::newRow("cooling") << 3 << "Mode_Cooling";
    // An unknown operating mode gives an empty name. The path helpers still build a path from it,
    // so the expected path is the folder plus ".png" alone, e.g.
    // qrc:/resources/images/unselected/.png.
    QTest::newRow("4") << 4 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestIconPaths::operatingModeIcons()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QCOMPARE(getOperatingModeIconName(mode), name);
    QCOMPARE(getOperatingModeIconPath(mode, false, false),
             QStringLiteral("qrc:/resources/images/unselected/") + name + QStringLiteral(".png"));
    QCOMPARE(getOperatingModeIconPath(mode, true, true),
             QStringLiteral("qrc:/resources/images/selected/30x30/") + name + QStringLiteral(".png"));
}

TAVRINO_TEST_GUILESS_MAIN(TestIconPaths)
#include "tst_iconpaths.moc"
