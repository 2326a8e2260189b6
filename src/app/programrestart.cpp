/*
 * Chooses the restart launcher for the build: with TAVRINO_UNIT defined the command is started
 * detached, otherwise a desktop launcher records this program's file and ends the event loop after
 * a delay. The recorded path is a function-local static read by requestedProgram and
 * runRequestedProgram, which replaces the process image once main's loop has returned.
 */
#include "app/programrestart.h"

#include "foundation/logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Long enough to read that the reset is done and the program restarts.
constexpr int DesktopRestartDelayMs = 2000;

QString &requested()
{
    // Created on first use and emptied only by resetForTesting, so one recorded request lasts for
    // the whole process.
    static QString program;
    return program;
}

} // namespace

namespace ProgramRestart {

ProcessLauncher::Launcher launcher()
{
#ifdef TAVRINO_UNIT
    return [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
#else
    return desktopLauncher(QCoreApplication::applicationFilePath(), [] {
        QTimer::singleShot(DesktopRestartDelayMs, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    });
#endif
}

ProcessLauncher::Launcher desktopLauncher(const QString &programPath, std::function<void()> quit)
{
    return [programPath, quit](const QString &program, const QStringList &arguments) {
        const QString command = QStringList(QStringList {program} + arguments).join(QLatin1Char(' '));
        if (!ProcessLauncher::isRestart(program, arguments)) {
            LOGF(LogLevel::Warning, "Not starting on this build: %s", qPrintable(command));
            return false;
        }
        const QFileInfo file(programPath);
        // Checked before anything is recorded, so an unusable path leaves no request and the event
        // loop keeps running.
        if (programPath.isEmpty() || !file.isFile() || !file.isExecutable()) {
            LOGF(LogLevel::Error, "Cannot restart: '%s' cannot be started", qUtf8Printable(programPath));
            return false;
        }
        LOGF(LogLevel::Info, "In place of '%s' on this build: the program starts again", qPrintable(command));
        requested() = programPath;
        if (quit)
            quit();
        return true;
    };
}

QString requestedProgram()
{
    return requested();
}

void runRequestedProgram(char **argv)
{
    if (requested().isEmpty())
        return;
    // execv keeps the working folder and passes argv unchanged; it returns only on failure, which
    // is then logged with errno's text.
    const QByteArray program = QFile::encodeName(requested());
    ::execv(program.constData(), argv);
    LOGF(LogLevel::Critical, "The program could not start again: %s", std::strerror(errno));
}

void resetForTesting()
{
    requested().clear();
}

} // namespace ProgramRestart
