#pragma once

#include <QApplication>
#include <QString>
#include <QtTest>

#include <vector>

// The tests of one folder share one program, tst_<folder>. Each
// tst_<name>.cpp registers its entry under <name> (taken from its file
// name) and the program's first argument chooses the entry that runs; the
// rest goes to Qt Test as usual:
//
//     tst_<folder> <name> [Qt Test arguments]
//
// The entry sees itself run as tst_<folder>_<name> (its argv[0]), so that its
// application name, and the paths Qt derives from it, are its own.

using TestEntry = int (*)(int argc, char **argv);

// Registers the entry of the test in the source file (its __FILE__); returns
// true. A second entry under the same name ends the program.
bool registerTestEntry(const char *sourceFile, TestEntry entry);

// The name of the running test. A test that starts its program again as a
// child process passes it as the first argument.
QString currentTestName();

// The entries of Qt Test's QTEST_MAIN, QTEST_GUILESS_MAIN and
// QTEST_APPLESS_MAIN, registered instead of defining main().
#define TAVRINO_TEST_ENTRY(entry) static const bool entry##Registered = registerTestEntry(__FILE__, entry);

#define TAVRINO_TEST_MAIN(TestObject)                                                                                  \
    static int TestObject##Main(int argc, char *argv[]) { QTEST_MAIN_IMPL(TestObject) }                             \
    TAVRINO_TEST_ENTRY(TestObject##Main)

#define TAVRINO_TEST_GUILESS_MAIN(TestObject)                                                                          \
    static int TestObject##Main(int argc, char *argv[])                                                               \
    {                                                                                                                  \
        QTest::Internal::callInitMain<TestObject>();                                                                   \
        QCoreApplication app(argc, argv);                                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    TAVRINO_TEST_ENTRY(TestObject##Main)

#define TAVRINO_TEST_APPLESS_MAIN(TestObject)                                                                          \
    static int TestObject##Main(int argc, char *argv[])                                                               \
    {                                                                                                                  \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    TAVRINO_TEST_ENTRY(TestObject##Main)

// Runs the test object under an application whose arguments are the
// process's with "--sim" added, so that the application runs on the datapoint
// simulation; Qt Test gets the arguments it was started with.
template <typename TestObject>
int runTestOnSimulation(int argc, char **argv)
{
    std::vector<char *> applicationArguments(argv, argv + argc);
    char sim[] = "--sim";
    applicationArguments.push_back(sim);
    int applicationArgc = int(applicationArguments.size());
    applicationArguments.push_back(nullptr);
    QApplication application(applicationArgc, applicationArguments.data());
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

#define TAVRINO_TEST_SIM_MAIN(TestObject)                                                                              \
    static int TestObject##Main(int argc, char *argv[]) { return runTestOnSimulation<TestObject>(argc, argv); }     \
    TAVRINO_TEST_ENTRY(TestObject##Main)
