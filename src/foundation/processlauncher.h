#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts a program detached from the unit's own process (a restart, say).
// The launcher in force is the one last set (the program sets its own at
// start-up); the default starts nothing and logs the command at warning
// level, so that nothing runs the unit's system commands unasked.
// GUI thread only.
namespace ProcessLauncher {

// Program and arguments → whether the program was started.
using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

bool startDetached(const QString &program, const QStringList &arguments);

// The unit's restart: the shell running "/sbin/reboot".
QString restartProgram();
QStringList restartArguments();
bool isRestart(const QString &program, const QStringList &arguments);
// An empty launcher restores the default.
void setLauncher(Launcher launcher);

} // namespace ProcessLauncher
