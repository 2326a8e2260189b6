#include "app/screentitle.h"

#include <QRegularExpression>

namespace {

// Whether the title has the name as words of its own ("Buffer tank
// schedule", "Pufferspeicher-Zeitprogramm"), not inside a longer word.
bool namesUnit(const QString &title, const QString &unit)
{
    const QRegularExpression words(QStringLiteral("(?<![\\p{L}\\p{N}])%1(?![\\p{L}\\p{N}])")
                                       .arg(QRegularExpression::escape(unit)));
    return words.match(title).hasMatch();
}

} // namespace

QString unitScreenTitle(const QString &unitName, const QString &pageTitle)
{
    const QString unit = unitName.trimmed();
    if (unit.isEmpty() || namesUnit(pageTitle, unit))
        return pageTitle;
    return unitName + QStringLiteral(": ") + pageTitle;
}
