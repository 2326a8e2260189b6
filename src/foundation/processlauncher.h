#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts a program detached from the unit's own process (a restart, say).
// The launcher in force is the one last set; this build's default starts
// nothing and logs the command at warning level, so a desktop run never
// executes the unit's system commands. GUI thread only.
namespace ProcessLauncher {

// Program and arguments → whether the program was started.
using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

bool startDetached(const QString &program, const QStringList &arguments);
// An empty launcher restores the default.
void setLauncher(Launcher launcher);

} // namespace ProcessLauncher
