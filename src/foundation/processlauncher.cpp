/*
 * Starts programs through a replaceable launcher. The launcher is held in one function-local slot;
 * startDetached hands each request to it. While the slot is empty it only logs the command and
 * reports failure. The restart helpers give the one fixed command that isRestart recognises by
 * exact comparison.
 */
#include "foundation/processlauncher.h"

#include "foundation/logger.h"

namespace {

// The launcher slot, empty (a default-constructed std::function) until setLauncher fills it.
ProcessLauncher::Launcher &launcher()
{
    static ProcessLauncher::Launcher current;
    return current;
}

} // namespace

namespace ProcessLauncher {

bool startDetached(const QString &program, const QStringList &arguments)
{
    if (launcher())
        return launcher()(program, arguments);
    // The log shows program and arguments joined by single spaces, e.g. "sh -c /sbin/reboot".
    const QString command = QStringList(QStringList {program} + arguments).join(QLatin1Char(' '));
    LOGF(LogLevel::Warning, "Not starting on this build: %s", qPrintable(command));
    return false;
}

QString restartProgram()
{
    return QStringLiteral("sh");
}

QStringList restartArguments()
{
    return {QStringLiteral("-c"), QStringLiteral("/sbin/reboot")};
}

bool isRestart(const QString &program, const QStringList &arguments)
{
    // Both the program and every argument, in order, must match exactly.
    return program == restartProgram() && arguments == restartArguments();
}

// The parameter hides the slot function's name, so the body reaches that function through the
// global scope qualifier.
void setLauncher(Launcher launcher)
{
    ::launcher() = std::move(launcher);
}

} // namespace ProcessLauncher
