#pragma once

#include "pagechecks.h"

#include <QList>
#include <QString>
#include <QStringList>

// The faults of pages that are known and still to be mended, one entry a
// line:
//
//     page | languages | check | reason
//     page | languages | check: part of the fault | reason
//
// "page" names a page the way its test does (a route of the screen walk,
// "fixture <name>" for a page on a fixture); "*" stands for every page of
// the walk and "fixture *" for every fixture's, and is only taken with a
// part of the fault, so that a fault shared by every page (the status bar's)
// is listed once without excusing anything else. "languages" is "en", "de"
// or "en de"; "check" one of pageCheckNames, with the part of the fault line
// it excuses, or alone for every fault of the check on that page.
// Every entry must still hold: an entry of one page whose faults it no
// longer matches is stale, and so is a "*" entry that matched no page, so
// the list only shrinks.
class KnownFailures
{
public:
    explicit KnownFailures(const QString &path);

    // Lines that could not be read, with their number.
    QStringList errors() const { return m_errors; }
    // Every page an entry of a single page names.
    QStringList pages() const;
    // The reasons of the entries that may excuse the check's faults on the
    // page ("" when none).
    QString reason(const QString &page, const QString &language, const QString &check) const;
    // What is wrong with a page's report: the faults no entry excuses, and
    // the entries of the page that excuse none of its faults (stale).
    QStringList unexpected(const QString &page, const QString &language, const PageReport &report);
    // The "*" entries of the scope ("" the walk's, "fixture " the
    // fixtures') that excused no fault of a page in the language so far.
    QStringList unusedSharedEntries(const QString &scope, const QString &language) const;

private:
    struct Entry
    {
        QString page;
        QStringList languages;
        QString check;
        QString fault;
        QString reason;
        QStringList usedIn;
        bool shared() const { return page == QLatin1String("*") || page.endsWith(QLatin1String(" *")); }
        QString scope() const { return page.chopped(1); }
        bool applies(const QString &page, const QString &language, const QString &check) const;
        bool excuses(const QString &fault) const { return this->fault.isEmpty() || fault.contains(this->fault); }
        QString line() const;
    };
    QList<Entry> m_entries;
    QStringList m_errors;
};

// One page of a gallery: the picture and how each check went.
struct GalleryPage
{
    QString page;
    QString route;
    QString keys;
    QString language;
    QString picture;
    PageReport report;
    // Check to the reasons of its known failures.
    QMap<QString, QString> known;
};

// An HTML page of pictures with each check's result beside them: passed,
// failing as listed (with the reasons), or failing (with the faults).
QString galleryHtml(const QString &title, const QString &introduction, const QList<GalleryPage> &pages);
