/*
 * Reads the program's source files, blanks their comments, and collects the string literals of
 * calls whose callee matches a pattern, each name with the first file:line it was seen at.
 * readSources gives sorted Source records, scanCalls runs the pattern over each one and passes
 * every match to callLiterals, which uses literalAt to read each literal. askedPages combines one
 * such scan with the page names of the menu descriptions. Because note keeps only a name's first
 * place, the order of the scans and of the sources decides which place is reported.
 */
#include "sourcescan.h"

#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace {

QString blankComments(const QString &text)
{
    QString code = text;
    enum { Code, Line, Block, String, Char } state = Code;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = Line;
                // Only the first character is blanked here; the second is blanked on the next pass
                // by the Line or Block state.
                code[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = Block;
                code[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('"')) {
                state = String;
            } else if (c == QLatin1Char('\'')) {
                state = Char;
            }
            break;
        case Line:
            if (c == QLatin1Char('\n'))
                state = Code;
            else
                code[i] = QLatin1Char(' ');
            break;
        case Block:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char(' ');
            }
            break;
        case String:
        case Char:
            // A backslash skips the next character, so an escaped quote does not end the literal;
            // an unescaped line break also ends it, so a lone quote cannot swallow the rest of the
            // file.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == (state == String ? QLatin1Char('"') : QLatin1Char('\'')) || c == QLatin1Char('\n'))
                state = Code;
            break;
        }
    }
    return code;
}

// A string literal, "…", starting at the position.
QString literalAt(const QString &code, int position, int *end)
{
    // Copies the characters after the opening quote up to the closing one, dropping each backslash
    // and keeping the character after it as it is, so a\"b gives a"b; end stops at the closing
    // quote, or at the text's end when none follows.
    int i = position + 1;
    QString text;
    while (i < code.size() && code.at(i) != QLatin1Char('"')) {
        if (code.at(i) == QLatin1Char('\\'))
            ++i;
        if (i < code.size())
            text += code.at(i);
        ++i;
    }
    *end = i;
    return text;
}

// The string literals of the call whose '(' is at the position, per
// argument: those written straight into an argument, also when wrapped in
// QStringLiteral and its like, but not those of a further call inside
// ("openScreen(create(QStringLiteral("Model")), QStringLiteral("Page"))"
// gives no literal for the first argument and "Page" for the second).
QList<QStringList> callLiterals(const QString &code, int open)
{
    static const QStringList wrappers{"QStringLiteral", "QLatin1String", "fromLatin1", "fromUtf8", "QString"};
    // Starts with one empty argument, so a call with no arguments gives one empty list.
    QList<QStringList> arguments{QStringList()};
    QList<QString> callees;
    int depth = 0;
    for (int i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            int end = i;
            const QString literal = literalAt(code, i, &end);
            // Depth 1 is directly inside the call's own parentheses; depth 2 counts only when the
            // innermost opener's name is a wrapper, so openScreen(QStringLiteral("Page")) keeps
            // Page, found at depth 2 under QStringLiteral.
            if (depth == 1 || (depth == 2 && wrappers.contains(callees.last())))
                arguments.last().append(literal);
            // Moving i to the closing quote lets the loop's ++i step past it.
            i = end;
        } else if (c == QLatin1Char('\'')) {
            // A character, or a script's text in single quotes.
            int j = i + 1;
            while (j < code.size() && code.at(j) != QLatin1Char('\'')) {
                if (code.at(j) == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            i = j;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) {
            // The name of an opener is the identifier just before it, with whitespace skipped;
            // braces and brackets nest like calls, so QString{"x"} also counts as a wrapper.
            int nameEnd = i;
            while (nameEnd > 0 && code.at(nameEnd - 1).isSpace())
                --nameEnd;
            int start = nameEnd;
            while (start > 0 && (code.at(start - 1).isLetterOrNumber() || code.at(start - 1) == QLatin1Char('_')))
                --start;
            callees.append(code.mid(start, nameEnd - start));
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
            --depth;
            callees.removeLast();
            // Closing the call's own parenthesis ends the scan.
            if (depth == 0)
                break;
        } else if (c == QLatin1Char(',') && depth == 1) {
            // Only commas at depth 1 separate the call's arguments; those inside nested calls or
            // initializers do not.
            arguments.append(QStringList());
        }
    }
    return arguments;
}

} // namespace

QList<Source> readSources(const QString &folder, const QStringList &patterns)
{
    QList<Source> sources;
    QDirIterator files(QStringLiteral(TAVRINO_SOURCE_DIR "/") + folder, patterns, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The stored path is relative to the source root: the root's length plus the slash after
        // it is dropped.
        sources.append({file.fileName().mid(int(qstrlen(TAVRINO_SOURCE_DIR)) + 1),
                        blankComments(QString::fromUtf8(file.readAll()))});
    }
    // Sorting by path makes the scan order, and so the first place note records, independent of
    // the order in which the directory is walked.
    std::sort(sources.begin(), sources.end(), [](const Source &a, const Source &b) { return a.path < b.path; });
    return sources;
}

void note(Asked &asked, const QString &name, const QString &where)
{
    // Empty names are skipped, and a name already seen keeps its first place.
    if (!name.isEmpty() && !asked.contains(name))
        asked.insert(name, where);
}

void scanCalls(const QList<Source> &sources, const QRegularExpression &callee, bool firstArgumentOnly, Asked &asked)
{
    for (const Source &source : sources) {
        for (auto it = callee.globalMatch(source.code); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // The pattern ends in \s*\(, so the last character of the match is the call's opening
            // parenthesis.
            const int open = match.capturedEnd() - 1;
            const QList<QStringList> arguments = callLiterals(source.code, open);
            // With firstArgumentOnly, only argument 0 is read.
            for (int i = 0; i < arguments.size() && (i == 0 || !firstArgumentOnly); ++i) {
                for (const QString &literal : arguments.at(i))
                    note(asked, literal, source.where(match.capturedStart()));
            }
        }
    }
}

Asked askedPages(const QList<Source> &cppSources)
{
    Asked pages;
    scanCalls(cppSources,
              QRegularExpression(QStringLiteral("\\b(make_unique\\s*<\\s*Screen\\s*>|setScreenName|openScreen|screenOf|"
                                                "DefaultMenuItemRepresentation|WizardItemRepresentation|m_pageName)"
                                                "\\s*\\(")),
              false, pages);
    // Menu descriptions are noted after the source scan, so a page that the code also names keeps
    // the code's place.
    for (MenuDescription *menu : MenuDescriptionManager::instance().menuDescriptions())
        note(pages, menu->screenName(), QStringLiteral("menu description ") + menu->name());
    return pages;
}
