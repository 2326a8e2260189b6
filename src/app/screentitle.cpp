#include "app/screentitle.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Whether the title has the name as words of its own ("Buffer tank
// schedule", "Pufferspeicher-Zeitprogramm"), not inside a longer word. The
// words of the name may stand apart by a blank or a hyphen alike: "Hot-water
// setup" names the unit "Hot water".
bool namesUnit(const QString &title, const QString &unit)
{
    static const QRegularExpression separators(QStringLiteral("[\\s-]+"));
    QStringList words = unit.split(separators, Qt::SkipEmptyParts);
    for (QString &word : words)
        word = QRegularExpression::escape(word);
    const QRegularExpression name(QStringLiteral("(?<![\\p{L}\\p{N}])%1(?![\\p{L}\\p{N}])")
                                      .arg(words.join(QStringLiteral("[\\s-]+"))));
    return name.match(title).hasMatch();
}

} // namespace

QString unitScreenTitle(const QString &unitName, const QString &pageTitle)
{
    const QString unit = unitName.trimmed();
    if (unit.isEmpty() || namesUnit(pageTitle, unit))
        return pageTitle;
    return unitName + QStringLiteral(": ") + pageTitle;
}
