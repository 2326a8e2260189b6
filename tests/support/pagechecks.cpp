#include "pagechecks.h"

#include "app/metadatapointrepresentation.h"
#include "colourcontrast.h"
#include "datapoints/imetadatapoint.h"
#include "translationtexts.h"

#include <QColor>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QJSValue>
#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

const char textCheck[] = "text";
const char contrastCheck[] = "contrast";
const char sizeCheck[] = "size";
const char overlapCheck[] = "overlap";
const char deadEndCheck[] = "dead end";
const char languageCheck[] = "language";
const char titleCheck[] = "title";

// WCAG 2's least contrast of a text of normal size.
const double minimumContrast = 4.5;
const double minimumPixelSize = 12.0;
// How far a text's box may reach past what cuts or overlaps it: its line
// spacing above and below the glyphs is empty.
const qreal slack = 2.0;
// What a model's first refresh waits for after its page is shown
// (DataModel), and how the settled page is told.
const int firstRefreshMs = 500;
const int settleSampleMs = 20;
const int shortWaitMs = 1000;
const int settledSamples = 3;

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
            faults << (rowObject ? QStringLiteral("no value of \"%1\" (%2)").arg(rowObject->property("name").toString(), where(item))
                                 : QStringLiteral("no value (%1)").arg(where(item)));
        if (text.isEmpty() && item->objectName() == QLatin1String("valueText") && showsDatapointValue(rowObject)) {
            faults << QStringLiteral("empty value of \"%1\" (%2)")
                          .arg(rowObject->property("name").toString(), where(item));
        }
    }
    for (QQuickItem *child : item->childItems())
        visit(child, rowObject, faults);
}

// ---------------------------------------------------------------------------
// The items as they are drawn.

bool typeNameStartsWith(const QQuickItem *item, const char *name)
{
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        if (QByteArray(meta->className()).startsWith(name))
            return true;
    }
    return false;
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

struct Drawn
{
    QQuickItem *item = nullptr;
    // Its own opacity times its ancestors'.
    qreal opacity = 1.0;
    // Its rectangle on the screen, and the part its ancestors' clips leave.
    QRectF rect;
    QRectF clip;
    // The ancestor whose clip is the narrowest; none for the screen.
    QQuickItem *clipper = nullptr;
    // Inside a notification box, or a marquee line.
    bool overlay = false;
    bool marquee = false;
    bool statusBar = false;
};

// Children in drawing order: by z, those below 0 before their parent.
void collect(QQuickItem *item, qreal opacity, const QRectF &clip, QQuickItem *clipper, bool overlay, bool marquee,
             bool statusBar, std::vector<Drawn> &drawn)
{
    if (!item->isVisible())
        return;
    opacity *= item->opacity();
    if (opacity <= 0.001)
        return;
    Drawn self;
    self.item = item;
    self.opacity = opacity;
    self.rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    self.clip = clip;
    self.clipper = clipper;
    self.overlay = overlay || typeNameStartsWith(item, "NotificationBox");
    self.marquee = marquee || typeNameStartsWith(item, "MarqueeText") || typeNameStartsWith(item, "VerticalMarqueeText");
    self.statusBar = statusBar || item->objectName() == QLatin1String("statusBar");
    QRectF childClip = clip;
    QQuickItem *childClipper = clipper;
    if (item->clip()) {
        childClip = clip.intersected(self.rect);
        childClipper = item;
    }
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    int i = 0;
    for (; i < children.size() && children.at(i)->z() < 0; ++i)
        collect(children.at(i), opacity, childClip, childClipper, self.overlay, self.marquee, self.statusBar, drawn);
    drawn.push_back(self);
    for (; i < children.size(); ++i)
        collect(children.at(i), opacity, childClip, childClipper, self.overlay, self.marquee, self.statusBar, drawn);
}

std::vector<Drawn> drawnItems(QQuickItem *root)
{
    std::vector<Drawn> drawn;
    const QRectF screen = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    collect(root, 1.0, screen, nullptr, false, false, false, drawn);
    return drawn;
}

QColor colourOf(const QVariant &value)
{
    QColor colour = value.value<QColor>();
    if (!colour.isValid())
        colour = QColor(value.toString());
    return colour;
}

QColor blend(const QColor &over, const QColor &under, qreal alpha)
{
    alpha = qBound(0.0, alpha, 1.0);
    return QColor::fromRgbF(over.redF() * alpha + under.redF() * (1 - alpha),
                            over.greenF() * alpha + under.greenF() * (1 - alpha),
                            over.blueF() * alpha + under.blueF() * (1 - alpha));
}

QString ratio(double value)
{
    return QString::number(std::floor(value * 100) / 100, 'f', 2) + QStringLiteral(" : 1");
}

// Whether a rounded rectangle of that radius (on the screen, unturned) holds
// the point.
bool roundedContains(const QRectF &rect, qreal radius, const QPointF &point)
{
    if (!rect.contains(point))
        return false;
    radius = std::min(radius, std::min(rect.width(), rect.height()) / 2);
    if (radius <= 0)
        return true;
    const qreal cx = std::clamp(point.x(), rect.left() + radius, rect.right() - radius);
    const qreal cy = std::clamp(point.y(), rect.top() + radius, rect.bottom() - radius);
    return QLineF(QPointF(cx, cy), point).length() <= radius;
}

struct Fill
{
    QColor colour;
    qreal alpha = 0;
    QColor border;
    qreal borderAlpha = 0;
    qreal borderWidth = 0;
    qreal radius = 0;
};

// What a rectangle paints: its colour and its border.
bool rectangleFill(const Drawn &drawn, Fill &fill)
{
    if (!drawn.item->inherits("QQuickRectangle"))
        return false;
    const QColor colour = colourOf(drawn.item->property("color"));
    fill.colour = colour;
    fill.alpha = colour.alphaF() * drawn.opacity;
    fill.radius = drawn.item->property("radius").toReal();
    if (const QObject *border = drawn.item->property("border").value<QObject *>()) {
        fill.borderWidth = border->property("width").toReal();
        fill.border = colourOf(border->property("color"));
        fill.borderAlpha = fill.borderWidth > 0 ? fill.border.alphaF() * drawn.opacity : 0;
    }
    return fill.alpha > 0 || fill.borderAlpha > 0;
}

// The colour on the screen at the point, of the items drawn before the one
// at index `before`.
QColor backgroundAt(const std::vector<Drawn> &drawn, size_t before, const QPointF &point, const QColor &base)
{
    QColor colour = base;
    for (size_t i = 0; i < before; ++i) {
        Fill fill;
        if (!rectangleFill(drawn[i], fill))
            continue;
        const QRectF shown = drawn[i].rect.intersected(drawn[i].clip);
        if (!roundedContains(drawn[i].rect, fill.radius, point) || !shown.contains(point))
            continue;
        const QRectF inner = drawn[i].rect.adjusted(fill.borderWidth, fill.borderWidth, -fill.borderWidth, -fill.borderWidth);
        if (fill.borderAlpha > 0 && !roundedContains(inner, std::max<qreal>(0, fill.radius - fill.borderWidth), point))
            colour = blend(fill.border, colour, fill.borderAlpha);
        else if (fill.alpha > 0)
            colour = blend(fill.colour, colour, fill.alpha);
    }
    return colour;
}

// The part of an item that covers what was drawn before it: a rectangle's
// opaque body or border, an image's picture.
QList<QRectF> coverOf(const Drawn &drawn)
{
    const QRectF &rect = drawn.rect;
    Fill fill;
    if (rectangleFill(drawn, fill)) {
        if (fill.alpha >= 0.5)
            return {rect};
        if (fill.borderAlpha >= 0.5) {
            const qreal w = fill.borderWidth;
            return {QRectF(rect.left(), rect.top(), rect.width(), w), QRectF(rect.left(), rect.bottom() - w, rect.width(), w),
                    QRectF(rect.left(), rect.top(), w, rect.height()), QRectF(rect.right() - w, rect.top(), w, rect.height())};
        }
        return {};
    }
    if (drawn.item->inherits("QQuickImage") && drawn.opacity >= 0.5 && drawn.item->property("status").toInt() == 1) {
        const qreal w = drawn.item->property("paintedWidth").toReal();
        const qreal h = drawn.item->property("paintedHeight").toReal();
        if (w <= 0 || h <= 0)
            return {};
        const QRectF picture((drawn.item->width() - w) / 2, (drawn.item->height() - h) / 2, w, h);
        return {drawn.item->mapRectToScene(picture)};
    }
    return {};
}

bool overlapsBeyondSlack(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    return both.width() > slack && both.height() > slack + 1;
}

bool within(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack
           && inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack;
}

qreal sceneScale(const QQuickItem *item)
{
    return QLineF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(0, 1))).length();
}

// The pixel size a text is drawn at: Text tells the size it shrank to in
// its fontInfo.
qreal drawnPixelSize(const QQuickItem *item)
{
    qreal size = 0;
    const QVariant info = item->property("fontInfo");
    if (info.userType() == qMetaTypeId<QJSValue>())
        size = info.value<QJSValue>().property(QStringLiteral("pixelSize")).toNumber();
    if (size <= 0) {
        const QFont font = item->property("font").value<QFont>();
        size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    }
    return size * sceneScale(item);
}

QVariantList variantList(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    return value.toList();
}

QString plain(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return text.replace(tag, QString());
}

QString quoted(const QString &text)
{
    QString line = text.simplified();
    if (line.size() > 40)
        line = line.left(39) + QChar(0x2026);
    return QLatin1Char('"') + line + QLatin1Char('"');
}

QString hex(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

struct ShownText
{
    size_t index;
    QString text;
    QRectF rect;  // the text's own box, on the screen
    QRectF shown; // the part its ancestors' clips leave
    bool hidden = false;
};

class Checker
{
public:
    Checker(QQuickItem *root, const PageCheckOptions &options)
        : m_root(root)
        , m_options(options)
        , m_drawn(drawnItems(root))
    {
        m_base = root->window() ? root->window()->color() : QColor(Qt::white);
        for (size_t i = 0; i < m_drawn.size(); ++i) {
            QQuickItem *item = m_drawn[i].item;
            if (!isText(item))
                continue;
            const QString text = plain(item->property("text").toString());
            if (text.trimmed().isEmpty())
                continue;
            const QRectF rect = item->mapRectToScene(item->boundingRect());
            const QRectF shown = rect.intersected(m_drawn[i].clip);
            if (shown.width() <= slack || shown.height() <= slack)
                continue; // scrolled out of its box
            m_texts.push_back({i, text, rect, shown});
        }
        markHidden();
    }

    PageReport report()
    {
        PageReport report;
        report.insert(QLatin1String(textCheck), pageFaults(m_root));
        report.insert(QLatin1String(contrastCheck), contrastFaults());
        report.insert(QLatin1String(sizeCheck), sizeFaults());
        report.insert(QLatin1String(overlapCheck), overlapFaults());
        report.insert(QLatin1String(deadEndCheck), deadEndFaults());
        report.insert(QLatin1String(languageCheck), languageFaults());
        report.insert(QLatin1String(titleCheck), titleFaults());
        return report;
    }

private:
    const Drawn &drawnOf(const ShownText &text) const { return m_drawn[text.index]; }

    // A text wholly under an item drawn after it is not shown.
    void markHidden()
    {
        for (ShownText &text : m_texts) {
            for (size_t i = text.index + 1; i < m_drawn.size() && !text.hidden; ++i) {
                for (const QRectF &cover : coverOf(m_drawn[i])) {
                    if (within(text.shown, cover.intersected(m_drawn[i].clip)))
                        text.hidden = true;
                }
            }
        }
    }

    QStringList contrastFaults() const
    {
        QStringList faults;
        for (const ShownText &text : m_texts) {
            if (text.hidden)
                continue;
            const Drawn &drawn = drawnOf(text);
            const QColor colour = colourOf(drawn.item->property("color"));
            double worst = 100;
            QColor worstText;
            QColor worstBackground;
            for (const qreal fx : {0.15, 0.5, 0.85}) {
                for (const qreal fy : {0.3, 0.7}) {
                    const QPointF point(text.shown.left() + fx * text.shown.width(), text.shown.top() + fy * text.shown.height());
                    const QColor background = backgroundAt(m_drawn, text.index, point, m_base);
                    const QColor shownColour = blend(colour, background, colour.alphaF() * drawn.opacity);
                    const double value = colourContrast(shownColour, background);
                    if (value < worst) {
                        worst = value;
                        worstText = shownColour;
                        worstBackground = background;
                    }
                }
            }
            if (worst < minimumContrast) {
                faults << QStringLiteral("%1 %2 on %3: %4 (%5)")
                              .arg(quoted(text.text), hex(worstText), hex(worstBackground), ratio(worst), where(drawn.item));
            }
        }
        for (size_t i = 0; i < m_drawn.size(); ++i) {
            const Drawn &drawn = m_drawn[i];
            for (const QVariant &entry : variantList(drawn.item->property("drawnStrokes"))) {
                const QVariantMap stroke = entry.toMap();
                const QColor under = stroke.contains(QStringLiteral("background"))
                                         ? colourOf(stroke.value(QStringLiteral("background")))
                                         : backgroundAt(m_drawn, i, drawn.rect.intersected(drawn.clip).center(), m_base);
                const QColor colour = colourOf(stroke.value(QStringLiteral("color")));
                const QColor shown = blend(colour, under, colour.alphaF() * drawn.opacity);
                const double value = colourContrast(shown, under);
                if (value < minimumContrast) {
                    faults << QStringLiteral("strokes %1 on %2: %3 (%4)")
                                  .arg(hex(shown), hex(under), ratio(value), where(drawn.item));
                }
            }
        }
        return faults;
    }

    QStringList sizeFaults() const
    {
        QStringList faults;
        for (const ShownText &text : m_texts) {
            if (text.hidden)
                continue;
            const qreal size = drawnPixelSize(drawnOf(text).item);
            if (size < minimumPixelSize - 0.01) {
                faults << QStringLiteral("%1 at %2 px (%3)")
                              .arg(quoted(text.text), QString::number(size, 'f', 1), where(drawnOf(text).item));
            }
        }
        for (const Drawn &drawn : m_drawn) {
            for (const QVariant &entry : variantList(drawn.item->property("drawnStrokes"))) {
                const QVariantMap stroke = entry.toMap();
                if (!stroke.contains(QStringLiteral("pixelSize")))
                    continue;
                const qreal size = stroke.value(QStringLiteral("pixelSize")).toReal() * sceneScale(drawn.item);
                if (size < minimumPixelSize - 0.01)
                    faults << QStringLiteral("labels at %1 px (%2)").arg(QString::number(size, 'f', 1), where(drawn.item));
            }
        }
        return faults;
    }

    QStringList overlapFaults() const
    {
        QStringList faults;
        for (size_t a = 0; a < m_texts.size(); ++a) {
            const ShownText &text = m_texts[a];
            if (text.hidden)
                continue;
            const Drawn &drawn = drawnOf(text);
            // Cut by a box round it.
            if (!drawn.marquee && !within(text.rect, text.shown)) {
                faults << QStringLiteral("%1 cut by the edge of %2 (%3)")
                              .arg(quoted(text.text), drawn.clipper ? where(drawn.clipper) : QStringLiteral("the screen"),
                                   where(drawn.item));
            }
            // Cut by an item drawn over it (a notification box is meant to
            // stand over the page).
            bool cut = false;
            for (size_t i = text.index + 1; i < m_drawn.size() && !cut; ++i) {
                if (m_drawn[i].overlay && !drawn.overlay)
                    continue;
                for (const QRectF &cover : coverOf(m_drawn[i])) {
                    if (overlapsBeyondSlack(text.shown, cover.intersected(m_drawn[i].clip))) {
                        faults << QStringLiteral("%1 cut by %2 (%3)")
                                      .arg(quoted(text.text), where(m_drawn[i].item), where(drawn.item));
                        cut = true;
                        break;
                    }
                }
            }
            for (size_t b = a + 1; b < m_texts.size(); ++b) {
                const ShownText &other = m_texts[b];
                if (other.hidden || drawnOf(other).overlay != drawn.overlay)
                    continue;
                if (overlapsBeyondSlack(text.shown, other.shown)) {
                    faults << QStringLiteral("%1 and %2 overlap (%3, %4)")
                                  .arg(quoted(text.text), quoted(other.text), where(drawn.item), where(drawnOf(other).item));
                }
            }
        }
        return faults;
    }

    // Texts of the page that show where the rect is (anywhere on the page
    // for an empty rect).
    bool pageTextShownIn(const QRectF &area) const
    {
        return std::any_of(m_texts.begin(), m_texts.end(), [&](const ShownText &text) {
            const Drawn &drawn = drawnOf(text);
            return !text.hidden && !drawn.overlay && !drawn.statusBar
                   && (area.isEmpty() || text.shown.intersects(area));
        });
    }

    QStringList deadEndFaults() const
    {
        QStringList faults;
        for (const Drawn &drawn : m_drawn) {
            QQuickItem *view = drawn.item;
            const bool itemView = view->inherits("QQuickItemView");
            if (drawn.overlay || (!itemView && !view->inherits("QQuickPathView")))
                continue;
            const QRectF area = drawn.rect.intersected(drawn.clip);
            bool rowShown = false;
            if (itemView) {
                auto *content = view->property("contentItem").value<QQuickItem *>();
                auto *highlight = view->property("highlightItem").value<QQuickItem *>();
                for (QQuickItem *row : content ? content->childItems() : QList<QQuickItem *>()) {
                    const QRectF rect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
                    if (row != highlight && row->isVisible() && row->opacity() > 0 && rect.width() > 1
                        && rect.height() > 1 && rect.intersects(area))
                        rowShown = true;
                }
            } else {
                rowShown = view->property("count").toInt() > 0;
            }
            if (!rowShown && !pageTextShownIn(area.width() > 1 && area.height() > 1 ? area : QRectF()))
                faults << QStringLiteral("a list with nothing in it and no text saying why (%1)").arg(where(view));
        }
        return faults;
    }

    // A line, or a part of it a page puts together ("Status: <value>", a
    // label and its number "CH1"), that is an English text no German text
    // equals; the installation's names are alike in every language.
    bool isEnglish(const QString &line, const LanguageTexts &texts) const
    {
        static const QRegularExpression twoLetters(QStringLiteral("\\p{L}.*\\p{L}"));
        static const QRegularExpression trailingNumber(QStringLiteral("\\s*\\d+$"));
        QStringList parts{line};
        for (const QString &part : line.split(QStringLiteral(": "), Qt::SkipEmptyParts))
            parts << part.trimmed();
        for (const QString &part : QStringList(parts))
            parts << QString(part).remove(trailingNumber);
        for (const QString &part : qAsConst(parts)) {
            if (twoLetters.match(part).hasMatch() && !m_options.names.contains(part) && texts.isEnglishOnly(part))
                return true;
        }
        return false;
    }

    QStringList languageFaults() const
    {
        static const QRegularExpression twoLetters(QStringLiteral("\\p{L}.*\\p{L}"));
        const LanguageTexts &texts = LanguageTexts::sample();
        QStringList faults;
        for (const ShownText &text : m_texts) {
            if (text.hidden)
                continue;
            for (const QString &each : text.text.split(QLatin1Char('\n'))) {
                // Numbers, units and the keys of a keyboard are alike in
                // every language, and so are the names the installation
                // holds.
                const QString line = each.trimmed();
                if (!twoLetters.match(line).hasMatch() || m_options.names.contains(line))
                    continue;
                if (texts.isSingleWordId(line))
                    faults << QStringLiteral("raw id %1 (%2)").arg(line, where(drawnOf(text).item));
                else if (m_options.german && isEnglish(line, texts))
                    faults << QStringLiteral("English %1 (%2)").arg(quoted(line), where(drawnOf(text).item));
            }
        }
        return faults;
    }

    QStringList titleFaults() const
    {
        QQuickItem *statusBar = nullptr;
        QQuickItem *pageArea = nullptr;
        for (const Drawn &drawn : m_drawn) {
            if (drawn.item->objectName() == QLatin1String("statusBar"))
                statusBar = drawn.item;
            else if (drawn.item->objectName() == QLatin1String("pageArea"))
                pageArea = drawn.item;
        }
        QQuickItem *title = statusBar ? statusBar->findChild<QQuickItem *>(QStringLiteral("title")) : nullptr;
        if (!title || !pageArea)
            return {};
        QObject *model = nullptr;
        for (QQuickItem *page : pageArea->childItems()) {
            if (page->isVisible())
                model = page->property("localDataModel").value<QObject *>();
        }
        const QVariant modelTitle = model ? model->property("title") : QVariant();
        if (!modelTitle.isValid())
            return {};
        const QString expected = modelTitle.toString();
        const QString shown = title->property("text").toString();
        if (shown == expected || shown.startsWith(expected + QStringLiteral(" \u203a ")))
            return {};
        return {QStringLiteral("the status bar shows \"%1\", the page's model \"%2\"").arg(shown, expected)};
    }

    QQuickItem *m_root;
    PageCheckOptions m_options;
    std::vector<Drawn> m_drawn;
    std::vector<ShownText> m_texts;
    QColor m_base;
};

// ---------------------------------------------------------------------------
// Settling.

// The models of the pages shown.
QList<QObject *> shownModels(QQuickItem *root)
{
    QList<QObject *> models;
    QQuickItem *pageArea = root->findChild<QQuickItem *>(QStringLiteral("pageArea"));
    for (QQuickItem *page : pageArea ? pageArea->childItems() : QList<QQuickItem *>()) {
        if (QObject *model = page->isVisible() ? page->property("localDataModel").value<QObject *>() : nullptr)
            models << model;
    }
    return models;
}

// What a model waits for before it shows more is brought forward, once (a
// model may wait that long all along): its first refresh, due half a second
// after its page is shown, and the short waits before it loads what follows
// a move (the rows of a highlighted entry, the details of a tile).
bool isShortWait(const QTimer *timer)
{
    if (!timer->isActive() || !timer->isSingleShot())
        return false;
    if (timer->objectName() == QLatin1String("updateTimer"))
        return timer->interval() == firstRefreshMs;
    return timer->interval() < shortWaitMs;
}

void bringShortWaitsForward(QQuickItem *root, QSet<QTimer *> &forwarded)
{
    for (QObject *model : shownModels(root)) {
        for (QTimer *timer : model->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (isShortWait(timer) && !forwarded.contains(timer)) {
                forwarded.insert(timer);
                timer->start(0);
            }
        }
    }
}

// A short wait of a model not brought forward (yet) is still to end.
bool modelWaits(QQuickItem *root)
{
    for (QObject *model : shownModels(root)) {
        for (const QTimer *timer : model->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (isShortWait(timer))
                return true;
        }
    }
    return false;
}

bool isEndlessAnimation(const QObject *animation)
{
    return animation->property("loops").toInt() < 0;
}

// Running animations that end, and the targets of the endless ones (a
// spinner), which never stand still. A marquee line's moves count as
// endless: it may scroll for a while or for ever, and its text is the same
// wherever it stands.
void animations(QQuickItem *item, bool &ending, QSet<QObject *> &endlessTargets)
{
    if (!item->isVisible())
        return;
    const bool marquee = typeNameStartsWith(item, "MarqueeText");
    std::function<void(QObject *, bool)> look = [&](QObject *object, bool endless) {
        for (QObject *child : object->children()) {
            if (child->inherits("QQuickAbstractAnimation")) {
                const bool running = child->property("running").toBool();
                const bool childEndless = endless || isEndlessAnimation(child);
                if (running && !childEndless)
                    ending = true;
                if (running && childEndless) {
                    QObject *target = child->property("target").value<QObject *>();
                    endlessTargets.insert(target ? target : item);
                }
                look(child, childEndless);
            } else if (child->inherits("QQuickBehavior")) {
                look(child, endless);
            }
        }
    };
    look(item, marquee);
    if (item->inherits("QQuickFlickable") && item->property("moving").toBool())
        ending = true;
    for (QQuickItem *child : item->childItems())
        animations(child, ending, endlessTargets);
}

// What the screen shows, as far as a change of it matters: the items' places
// and sizes, texts and colours (not their opacity: things blink).
void sign(QQuickItem *item, const QSet<QObject *> &moving, QCryptographicHash &hash)
{
    if (!item->isVisible() || moving.contains(item))
        return;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QString line = QStringLiteral("%1 %2 %3 %4 %5;")
                       .arg(quintptr(item))
                       .arg(qRound(rect.x()))
                       .arg(qRound(rect.y()))
                       .arg(qRound(rect.width()))
                       .arg(qRound(rect.height()));
    if (isText(item))
        line += item->property("text").toString() + colourOf(item->property("color")).name();
    else if (item->inherits("QQuickRectangle"))
        line += colourOf(item->property("color")).name();
    else if (item->inherits("QQuickImage"))
        line += item->property("source").toString();
    hash.addData(line.toUtf8());
    for (QQuickItem *child : item->childItems())
        sign(child, moving, hash);
}

bool dialPending(QQuickItem *root)
{
    return root->property("pendingUpSteps").toInt() > 0 || root->property("pendingDownSteps").toInt() > 0;
}

} // namespace

QStringList pageFaults(QQuickItem *root)
{
    QStringList faults;
    if (root)
        visit(root, nullptr, faults);
    return faults;
}

QStringList pageCheckNames()
{
    return {QLatin1String(textCheck),    QLatin1String(contrastCheck), QLatin1String(sizeCheck),
            QLatin1String(overlapCheck), QLatin1String(deadEndCheck),  QLatin1String(languageCheck),
            QLatin1String(titleCheck)};
}

PageReport checkPage(QQuickItem *root, const PageCheckOptions &options)
{
    if (!root) {
        PageReport report;
        for (const QString &name : pageCheckNames())
            report.insert(name, {});
        report[QLatin1String(textCheck)] << QStringLiteral("no page");
        return report;
    }
    return Checker(root, options).report();
}

bool settlePage(QQuickItem *root, int timeoutMs)
{
    if (!root)
        return false;
    QElapsedTimer waited;
    waited.start();
    QByteArray last;
    int steady = 0;
    QSet<QTimer *> forwarded;
    while (waited.elapsed() < timeoutMs) {
        bringShortWaitsForward(root, forwarded);
        QTest::qWait(settleSampleMs);
        bool ending = dialPending(root) || modelWaits(root);
        QSet<QObject *> endless;
        animations(root, ending, endless);
        QCryptographicHash hash(QCryptographicHash::Md5);
        sign(root, endless, hash);
        const QByteArray now = hash.result();
        steady = !ending && now == last ? steady + 1 : 0;
        last = now;
        if (steady >= settledSamples)
            return true;
    }
    return false;
}

PageReport recordPage(QQuickWindow *window, QQuickItem *root, const QString &picturePath, const PageCheckOptions &options)
{
    const bool settled = settlePage(root);
    PageReport report = checkPage(root, options);
    if (!settled)
        report[QLatin1String(textCheck)] << QStringLiteral("the page did not settle");
    const QImage picture = window->grabWindow();
    if (picture.isNull() || !picture.save(picturePath))
        report[QLatin1String(textCheck)] << QStringLiteral("no picture saved to %1").arg(picturePath);
    return report;
}
