#include "pagechecks.h"

#include "app/metadatapointrepresentation.h"
#include "datapoints/imetadatapoint.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace {

QString where(const QQuickItem *item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

// A list row's object (the delegates publish it as "item") when it stands
// for a datapoint whose value the row shows as text; the structure and
// string kinds may rightly show nothing.
bool showsDatapointValue(const QObject *rowObject)
{
    const auto *row = qobject_cast<const MetaDataPointRepresentation *>(rowObject);
    if (!row || row->inherits("MetaDataPointRepresentationString") || row->inherits("MetaDataPointRepresentationStructure"))
        return false;
    const IMetaDataPoint *dataPoint = row->getMetaDataPoint();
    return dataPoint && dataPoint->getIndex() > 0;
}

// The characters of a text that its font has no glyph for (they draw as
// empty boxes), as U+ codes.
QString undrawable(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    QStringList missing;
    for (const uint ch : text.toUcs4()) {
        if (QChar::isPrint(ch) && !QChar::isSpace(ch) && !metrics.inFontUcs4(ch))
            missing << QStringLiteral("U+%1").arg(ch, 4, 16, QLatin1Char('0')).toUpper();
    }
    return missing.join(QLatin1Char(' '));
}

void visit(QQuickItem *item, QObject *rowObject, QStringList &faults)
{
    static const QRegularExpression rawId(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    // The registered names of the function-group menus look like ids.
    static const QRegularExpression functionGroupMenu(QStringLiteral("^FG[0-9A-F]{4}_[ABX]_[0-9A-Fa-f]{2}$"));
    static const QRegularExpression clock(QStringLiteral("^[0-9]{2}:[0-9]{2}$"));
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    const QMetaObject *meta = item->metaObject();
    const int itemProperty = meta->indexOfProperty("item");
    if (itemProperty >= 0)
        rowObject = meta->property(itemProperty).read(item).value<QObject *>();

    if (item->objectName() == QLatin1String("statusBar")) {
        QQuickItem *time = item->findChild<QQuickItem *>(QStringLiteral("time"));
        const QString text = time ? time->property("text").toString() : QString();
        if (!time || !time->isVisible() || !clock.match(text).hasMatch())
            faults << QStringLiteral("no time in the status bar (\"%1\")").arg(text);
    }
    if (meta->indexOfProperty("truncated") >= 0 && meta->indexOfProperty("text") >= 0) {
        const QString text = item->property("text").toString().trimmed();
        if (rawId.match(text).hasMatch() && !functionGroupMenu.match(text).hasMatch())
            faults << QStringLiteral("raw id %1 (%2)").arg(text, where(item));
        // An elided text is cut as plainly as a clipped one.
        const bool elided = item->property("elide").isValid() && item->property("elide").toInt() != Qt::ElideNone;
        if (item->property("truncated").toBool() && (item->clip() || elided))
            faults << QStringLiteral("%1: \"%2\" (%3)").arg(elided ? QStringLiteral("elided") : QStringLiteral("cut"), text, where(item));
        const QString missing = undrawable(item->property("font").value<QFont>(), text);
        if (!missing.isEmpty())
            faults << QStringLiteral("no glyph for %1 in \"%2\" (%3)").arg(missing, text, where(item));
        if (text == QLatin1String("--"))
            faults << QStringLiteral("no value (%1)").arg(where(item));
        if (text.isEmpty() && item->objectName() == QLatin1String("valueText") && showsDatapointValue(rowObject)) {
            faults << QStringLiteral("empty value of \"%1\" (%2)")
                          .arg(rowObject->property("name").toString(), where(item));
        }
    }
    for (QQuickItem *child : item->childItems())
        visit(child, rowObject, faults);
}

} // namespace

QStringList pageFaults(QQuickItem *root)
{
    QStringList faults;
    if (root)
        visit(root, nullptr, faults);
    return faults;
}

QStringList settledPageFaults(QQuickItem *root, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    QStringList faults = pageFaults(root);
    while (!faults.isEmpty() && waited.elapsed() < timeoutMs) {
        QTest::qWait(50);
        faults = pageFaults(root);
    }
    return faults;
}

QStringList recordPage(QQuickWindow *window, QQuickItem *root, const QString &picturePath)
{
    QTest::qWait(300);
    QStringList faults = settledPageFaults(root);
    const QImage picture = window->grabWindow();
    if (picture.isNull() || !picture.save(picturePath))
        faults << QStringLiteral("no picture saved to %1").arg(picturePath);
    return faults;
}
