#pragma once

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reading the program's own sources for the names it asks for (pages,
// models, menus, text ids): string literals of calls, found with the
// comments blanked out.

// One source file with its comments blanked out (line breaks kept, so that
// positions still tell the line).
struct Source
{
    QString path;
    QString code;

    QString where(int position) const { return path + QLatin1Char(':') + QString::number(code.leftRef(position).count(QLatin1Char('\n')) + 1); }
};

// The source files below TAVRINO_SOURCE_DIR/folder matching the patterns,
// sorted by path.
QList<Source> readSources(const QString &folder, const QStringList &patterns);

// Every name found, with the first place it is found at.
using Asked = QMap<QString, QString>;

void note(Asked &asked, const QString &name, const QString &where);

// Literals of every call of a callee matching the pattern: of all its
// arguments, or of the first only.
void scanCalls(const QList<Source> &sources, const QRegularExpression &callee, bool firstArgumentOnly, Asked &asked);

// The page names the program asks for: named in the sources where a screen
// is made, a menu's page set or a page opened, and the page of every menu
// description (made before).
Asked askedPages(const QList<Source> &cppSources);
