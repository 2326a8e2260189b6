/*
 * Parses a known-failures file into Entry records: page, languages, check, an optional fault part
 * after a colon, and a reason. Malformed lines go to m_errors with their line number. unexpected()
 * matches one page's report against the entries that apply. It returns lines for faults no entry
 * excuses and for page entries that excused nothing, and it records in usedIn the languages where
 * shared entries excused something. unusedSharedEntries() reads usedIn, so it means something only
 * after unexpected() has run for every page of that scope and language. galleryHtml() renders
 * every page's check results as an HTML table.
 */
#include "knownfailures.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

// Fixture pages start with this prefix, trailing space included.
const char fixtureScope[] = "fixture ";

} // namespace

bool KnownFailures::Entry::applies(const QString &page, const QString &language, const QString &check) const
{
    // Check and language must match exactly.
    if (this->check != check || !languages.contains(language))
        return false;
    // A page entry applies to one page, by exact name.
    if (!shared())
        return this->page == page;
    // "*" is every page of the walk, "fixture *" every fixture's.
    return scope().isEmpty() ? !page.startsWith(QLatin1String(fixtureScope)) : page.startsWith(scope());
}

QString KnownFailures::Entry::line() const
{
    // Rebuilds the entry in the file's own format, rejoining the fault with ": ", for use in
    // messages.
    return QStringLiteral("%1 | %2 | %3%4 | %5")
        .arg(page, languages.join(QLatin1Char(' ')), check, fault.isEmpty() ? QString() : QStringLiteral(": ") + fault, reason);
}

KnownFailures::KnownFailures(const QString &path)
{
    QFile file(path);
    // An unreadable file leaves no entries and a single error.
    if (!file.open(QIODevice::ReadOnly)) {
        m_errors << QStringLiteral("cannot read %1").arg(path);
        return;
    }
    const QStringList checks = pageCheckNames();
    int number = 0;
    while (!file.atEnd()) {
        // Counts every line, blank and comment lines too, so the reported number matches the file.
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only a line with exactly four fields is read. Any other count leaves the entry empty, so
        // the check below rejects it. For example, "p | en de | c: x y | r" gives page "p",
        // languages en and de, check "c", fault "x y" and reason "r".
        const QStringList fields = line.split(QLatin1Char('|'));
        Entry entry;
        if (fields.size() == 4) {
            const QString check = fields[2].trimmed();
            // Only the first colon splits: everything after it, further colons included, is the
            // fault part.
            const int colon = check.indexOf(QLatin1Char(':'));
            entry.page = fields[0].trimmed();
            entry.languages = fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            entry.check = colon < 0 ? check : check.left(colon).trimmed();
            entry.fault = colon < 0 ? QString() : check.mid(colon + 1).trimmed();
            entry.reason = fields[3].trimmed();
        }
        // At least one language is required, and each must be "en" or "de".
        const bool languagesRead = !entry.languages.isEmpty()
                                   && std::all_of(entry.languages.begin(), entry.languages.end(), [](const QString &each) {
                                          return each == QLatin1String("en") || each == QLatin1String("de");
                                      });
        // The check must be one of pageCheckNames(), and a shared entry must name a fault part.
        if (entry.page.isEmpty() || !languagesRead || !checks.contains(entry.check) || entry.reason.isEmpty()
            || (entry.shared() && entry.fault.isEmpty())) {
            m_errors << QStringLiteral("line %1: \"%2\": not \"page | en de | check[: part of the fault] | reason\" "
                                       "(a \"*\" entry names the part of the fault)")
                            .arg(number)
                            .arg(line);
            continue;
        }
        m_entries.append(entry);
    }
}

// Lists the distinct pages named by non-shared entries, in file order.
QStringList KnownFailures::pages() const
{
    QStringList pages;
    for (const Entry &entry : m_entries) {
        if (!entry.shared() && !pages.contains(entry.page))
            pages << entry.page;
    }
    return pages;
}

// Joins the distinct reasons of every applying entry with "; ". The result is empty when no entry
// applies.
QString KnownFailures::reason(const QString &page, const QString &language, const QString &check) const
{
    QStringList reasons;
    for (const Entry &entry : m_entries) {
        if (entry.applies(page, language, check) && !reasons.contains(entry.reason))
            reasons << entry.reason;
    }
    return reasons.join(QLatin1String("; "));
}

QStringList KnownFailures::unexpected(const QString &page, const QString &language, const PageReport &report)
{
    QStringList lines;
    // Only checks that are keys of the report are examined. Entries for any other check are
    // neither used nor reported here.
    for (auto it = report.cbegin(); it != report.cend(); ++it) {
        QList<Entry *> entries;
        for (Entry &entry : m_entries) {
            if (entry.applies(page, language, it.key()))
                entries << &entry;
        }
        QSet<Entry *> used;
        for (const QString &fault : it.value()) {
            // One fault may be excused by several entries, and each of them counts as used.
            bool excused = false;
            for (Entry *entry : entries) {
                if (entry->excuses(fault)) {
                    used << entry;
                    excused = true;
                }
            }
            if (!excused)
                lines << QStringLiteral("%1: %2").arg(it.key(), fault);
        }
        // A non-shared entry that excused nothing on this page is reported stale at once. A shared
        // entry is only marked in usedIn, and unusedSharedEntries() judges it later. A check
        // listed with no faults makes all its page entries stale.
        for (Entry *entry : entries) {
            if (!used.contains(entry) && !entry->shared())
                lines << QStringLiteral("stale entry, the page passes it now: take it off the known failures: %1").arg(entry->line());
            else if (used.contains(entry) && !entry->usedIn.contains(language))
                entry->usedIn << language;
        }
    }
    return lines;
}

QStringList KnownFailures::unusedSharedEntries(const QString &scope, const QString &language) const
{
    QStringList lines;
    for (const Entry &entry : m_entries) {
        // The scope must equal entry.scope() exactly, and the language must be one the entry
        // lists.
        if (entry.shared() && entry.scope() == scope && entry.languages.contains(language) && !entry.usedIn.contains(language))
            lines << QStringLiteral("stale entry, no page fails it in %1: take it off the known failures: %2").arg(language, entry.line());
    }
    return lines;
}

QString galleryHtml(const QString &title, const QString &introduction, const QList<GalleryPage> &pages)
{
    const QStringList checks = pageCheckNames();
    // Joins, then escapes, then turns the newlines into breaks, so each fault's text is escaped
    // and shown on its own line.
    auto lines = [](const QStringList &faults) {
        return faults.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    // The title is escaped, but the introduction is inserted as HTML.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                                  "<style>td{vertical-align:top;font:12px sans-serif} .pass{color:#2a7a2a} "
                                  ".known{color:#9a6a00} .fail{color:#c0102a;font-weight:bold}</style></head><body>\n"
                                  "<p>%2</p>\n<table>\n<tr><th>Page</th><th>Route</th><th>Language</th><th>Checks</th>"
                                  "<th>Screen</th></tr>\n")
                       .arg(title.toHtmlEscaped(), introduction);
    for (const GalleryPage &page : pages) {
        QString results;
        // Walks every known check name, not the report's keys, so a check missing from the report
        // shows as passed.
        for (const QString &check : checks) {
            const QStringList faults = page.report.value(check);
            const QString known = page.known.value(check);
            // A check with faults shows as known when the page has a reason for it, and as FAILS
            // otherwise.
            if (faults.isEmpty())
                results += QStringLiteral("<span class=\"pass\">%1: passed</span>").arg(check);
            else if (!known.isEmpty())
                results += QStringLiteral("<span class=\"known\">%1: fails, known (%2)</span><br>%3")
                               .arg(check, known.toHtmlEscaped(), lines(faults));
            else
                results += QStringLiteral("<span class=\"fail\">%1: FAILS</span><br>%2").arg(check, lines(faults));
            results += QStringLiteral("<br>\n");
        }
        // The page, route and keys are escaped. The language, the results markup and the picture,
        // which becomes the image source, are inserted as they are.
        html += QStringLiteral("<tr><td>%1</td><td>%2<br><code>%3</code></td><td>%4</td><td>%5</td><td><img src=\"%6\"></td></tr>\n")
                    .arg(page.page.toHtmlEscaped(), page.route.toHtmlEscaped(), page.keys.toHtmlEscaped(), page.language,
                         results, page.picture);
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}
