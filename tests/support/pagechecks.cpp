#include "pagechecks.h"

#include "app/metadatapointrepresentation.h"
#include "colourcontrast.h"
#include "datapoints/imetadatapoint.h"
#include "translationtexts.h"

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QLineF>
#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPixmap>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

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

// WCAG 2's least contrast of a text of normal size, and of graphics.
const double minimumContrast = 4.5;
const double minimumGraphicsContrast = 3.0;
const double minimumPixelSize = 12.0;
// How far a text's box may reach past what cuts or overlaps it: its line
// spacing above and below the glyphs is empty.
const qreal slack = 2.0;
// A menu row's height: the place of the first row of a list that takes no
// room.
const qreal rowHeight = 40.0;
// A pixel of a text's box that differs from the picture without texts by at
// least this much (in any channel) is the text's ink.
const int inkDifference = 3;
// The share of a text's ink, from its worst, that may read below the least
// contrast (a glyph touching a line of the picture under it).
const double worstShare = 0.1;
// A colour a painted item paints is judged where it (with its blended
// edges) covers at least this many pixels.
const int leastMarkPixels = 6;
const int leastMarkDifference = 24;
// What a model's first refresh waits for after its page is shown
// (DataModel), and how the settled page is told: how often it is looked at,
// and for how many looks in a row the walk's page stands still (its models
// answer from the bus in their own time).
const int firstRefreshMs = 500;
const int settleSampleMs = 20;
const int shortWaitMs = 1000;
const int settledSamples = 3;
// The step of the animations, as Qt's own driver takes it.
const int animationStepMs = 16;

QString where(const QQuickItem *item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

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

bool isMarquee(const QQuickItem *item)
{
    return typeNameStartsWith(item, "MarqueeText") || typeNameStartsWith(item, "VerticalMarqueeText");
}

// An item that paints itself (not of rectangles, images and texts).
bool isPainted(const QQuickItem *item)
{
    return item->inherits("QQuickPaintedItem") || item->inherits("QQuickCanvasItem");
}

// A text of a list's row: inside a delegate of a ListView or GridView (an
// item of the view's content item).
bool inListRow(const QQuickItem *item)
{
    for (const QQuickItem *part = item; part && part->parentItem(); part = part->parentItem()) {
        const QQuickItem *content = part->parentItem();
        const QQuickItem *view = content->parentItem();
        if (view && view->inherits("QQuickItemView") && view->property("contentItem").value<QQuickItem *>() == content)
            return true;
    }
    return false;
}

bool isElided(const QQuickItem *text)
{
    const QVariant elide = text->property("elide");
    return elide.isValid() && elide.toInt() != Qt::ElideNone && text->property("truncated").toBool();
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

// A scrolling line that stands still with its text wider than its box and
// no ellipsis: the rest of its text is not read. While it scrolls (its rests
// at the ends included) it is read whole.
bool restsCut(const QQuickItem *marquee, const QQuickItem *label)
{
    if (marquee->property("scrolling").toBool())
        return false;
    const bool vertical = typeNameStartsWith(marquee, "VerticalMarqueeText");
    const qreal room = vertical ? marquee->height() : marquee->width();
    const qreal needed = vertical ? label->implicitHeight() : label->implicitWidth();
    return needed > room + 1 && !isElided(label);
}

// A text that clips itself and whose lines reach past its box.
bool cutByOwnBox(const QQuickItem *text)
{
    if (!text->clip())
        return false;
    const QRectF box(0, 0, text->width(), text->height());
    const QRectF lines = text->boundingRect();
    return lines.left() < box.left() - slack || lines.right() > box.right() + slack || lines.top() < box.top() - slack
           || lines.bottom() > box.bottom() + slack;
}

struct VisitOptions
{
    bool statusBarTime;
    bool valuesKnown;
    bool translated;
};

bool isId(const QString &text)
{
    static const QRegularExpression rawId(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    return rawId.match(text.trimmed()).hasMatch();
}

// A text put together with an id in it.
bool holdsId(const QString &text)
{
    static const QRegularExpression id(QStringLiteral("\\b[A-Z][A-Z0-9]*(_[A-Z0-9]+)+\\b"));
    return id.match(text).hasMatch();
}

// What a text item shows wrong.
void visitText(QQuickItem *item, QObject *rowObject, bool inMarquee, const VisitOptions &options, QStringList &faults)
{
    // The registered names of the function-group menus look like ids.
    static const QRegularExpression functionGroupMenu(QStringLiteral("^FG[0-9A-F]{4}_[ABX]_[0-9A-Fa-f]{2}$"));
    const QString text = item->property("text").toString().trimmed();
    // A test that loads no translation shows ids: they are not read.
    if (!options.translated && holdsId(text))
        return;
    if (isId(text) && !functionGroupMenu.match(text).hasMatch())
        faults << QStringLiteral("raw id %1 (%2)").arg(text, where(item));
    // An elided text is cut as plainly as a clipped one, and so is one
    // cut after its last line; a scrolling line is judged above.
    if (!inMarquee && item->property("truncated").toBool()) {
        faults << QStringLiteral("%1: \"%2\" (%3)")
                      .arg(isElided(item) ? QStringLiteral("elided") : QStringLiteral("cut after its last line"),
                           text.simplified(), where(item));
    } else if (!inMarquee && cutByOwnBox(item)) {
        faults << QStringLiteral("cut by its own box: \"%1\" (%2)").arg(text.simplified(), where(item));
    }
    const QString missing = undrawable(item->property("font").value<QFont>(), text);
    if (!missing.isEmpty())
        faults << QStringLiteral("no glyph for %1 in \"%2\" (%3)").arg(missing, text, where(item));
    if (options.valuesKnown && text == QLatin1String("--"))
        faults << (rowObject ? QStringLiteral("no value of \"%1\" (%2)").arg(rowObject->property("name").toString(), where(item))
                             : QStringLiteral("no value (%1)").arg(where(item)));
    if (options.valuesKnown && text.isEmpty() && item->objectName() == QLatin1String("valueText")
        && showsDatapointValue(rowObject)) {
        faults << QStringLiteral("empty value of \"%1\" (%2)")
                      .arg(rowObject->property("name").toString(), where(item));
    }
}

void visit(QQuickItem *item, QObject *rowObject, bool inMarquee, const VisitOptions &options, QStringList &faults)
{
    static const QRegularExpression clock(QStringLiteral("^[0-9]{2}:[0-9]{2}$"));
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    const QMetaObject *meta = item->metaObject();
    const int itemProperty = meta->indexOfProperty("item");
    if (itemProperty >= 0)
        rowObject = meta->property(itemProperty).read(item).value<QObject *>();

    if (options.statusBarTime && item->objectName() == QLatin1String("statusBar")) {
        QQuickItem *time = item->findChild<QQuickItem *>(QStringLiteral("time"));
        const QString text = time ? time->property("text").toString() : QString();
        if (!time || !time->isVisible() || !clock.match(text).hasMatch())
            faults << QStringLiteral("no time in the status bar (\"%1\")").arg(text);
    }
    if (isMarquee(item)) {
        for (QQuickItem *child : item->childItems()) {
            if (isText(child) && restsCut(item, child)) {
                faults << QStringLiteral("cut at rest, without an ellipsis: \"%1\" (%2)")
                              .arg(child->property("text").toString().simplified(), where(item));
            }
        }
    }
    if (meta->indexOfProperty("truncated") >= 0 && meta->indexOfProperty("text") >= 0)
        visitText(item, rowObject, inMarquee, options, faults);
    for (QQuickItem *child : item->childItems())
        visit(child, rowObject, inMarquee || isMarquee(item), options, faults);
}

// ---------------------------------------------------------------------------
// The items as they are drawn.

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
    self.marquee = marquee || isMarquee(item);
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

// The part of an item that covers what was drawn before it: a rectangle's
// opaque body or border, an image's picture. A layer that lets the page
// shine through covers nothing: what shows through it is judged by its
// contrast.
bool hasGradient(const QQuickItem *item)
{
    const QVariant gradient = item->property("gradient");
    if (gradient.userType() == qMetaTypeId<QJSValue>()) {
        const QJSValue value = gradient.value<QJSValue>();
        return !value.isUndefined() && !value.isNull();
    }
    return gradient.value<QObject *>() != nullptr;
}

QList<QRectF> coverOf(const Drawn &drawn)
{
    const qreal opaque = 0.95;
    const QRectF &rect = drawn.rect;
    if (drawn.item->inherits("QQuickRectangle")) {
        const bool gradient = hasGradient(drawn.item);
        const qreal alpha = (gradient ? 1.0 : colourOf(drawn.item->property("color")).alphaF()) * drawn.opacity;
        if (alpha >= opaque)
            return {rect};
        const QObject *border = drawn.item->property("border").value<QObject *>();
        const qreal w = border ? border->property("width").toReal() : 0;
        if (w > 0 && colourOf(border->property("color")).alphaF() * drawn.opacity >= opaque) {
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
    // A soft hyphen shows only where the line breaks: the word reads whole.
    return text.replace(tag, QString()).remove(QChar(0x00AD));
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

QString hex(QRgb colour)
{
    return hex(QColor(colour));
}

// ---------------------------------------------------------------------------
// The pictures the contrast is read from.

int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Of the contrasts read over an item's pixels (each with the colour under
// it), the one the worst share of them reaches: a few pixels of
// anti-aliasing do not decide. Not empty.
const std::pair<double, QRgb> &worstOf(std::vector<std::pair<double, QRgb>> &against)
{
    const size_t worst = std::min(against.size() - 1, size_t(std::floor(worstShare * double(against.size()))));
    std::nth_element(against.begin(), against.begin() + long(worst), against.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return against[worst];
}

// The window drawn as it is, and again with some items made transparent for
// the one picture (their opacity is set back at once).
class Pictures
{
public:
    explicit Pictures(QQuickWindow *window)
        : m_window(window)
    {
    }

    QImage grab(const std::vector<QQuickItem *> &hidden = {}) const
    {
        if (!m_window)
            return {};
        std::vector<qreal> opacities;
        opacities.reserve(hidden.size());
        for (QQuickItem *item : hidden) {
            opacities.push_back(item->opacity());
            item->setOpacity(0);
        }
        QImage picture = m_window->grabWindow();
        if (picture.isNull() && m_window->screen())
            picture = m_window->screen()->grabWindow(m_window->winId()).toImage();
        for (size_t i = 0; i < hidden.size(); ++i)
            hidden[i]->setOpacity(opacities[i]);
        if (picture.isNull())
            return picture;
        // On the scene's scale, one pixel a unit.
        if (picture.width() != m_window->width() || picture.height() != m_window->height())
            picture = picture.scaled(m_window->width(), m_window->height());
        return picture.convertToFormat(QImage::Format_RGB32);
    }

private:
    QQuickWindow *m_window;
};

// The pixels of a rectangle of the scene that lie in the picture.
QRect pixelsOf(const QRectF &rect, const QImage &picture)
{
    return rect.toAlignedRect().intersected(picture.rect());
}

struct ShownText
{
    size_t index = 0;
    QString text;
    QRectF rect;  // the text's own box, on the screen
    QRectF shown; // the part its ancestors' clips leave
    bool hidden = false;
    // The opaque item that hides it wholly.
    size_t hiddenBy = 0;
    // Where its ink is on the screen (its box when it has none).
    QRectF ink;
};

// How a text reads on the pictures: its colour (as drawn, where it is
// drawn strongest) against what is under it, at its worst.
struct Reading
{
    bool seen = false;
    double contrast = 21;
    QRgb colour = 0;
    QRgb under = 0;
    QRectF ink;
};

class Checker
{
public:
    Checker(QQuickItem *root, const PageCheckOptions &options)
        : m_root(root)
        , m_options(options)
        , m_drawn(drawnItems(root))
    {
        for (size_t i = 0; i < m_drawn.size(); ++i) {
            QQuickItem *item = m_drawn[i].item;
            if (!isText(item))
                continue;
            const QString text = plain(item->property("text").toString());
            if (text.trimmed().isEmpty() || (!m_options.translated && holdsId(text)))
                continue;
            const QRectF rect = item->mapRectToScene(item->boundingRect());
            QRectF shown = rect.intersected(m_drawn[i].clip);
            // A text that clips itself shows what lies in its box.
            if (item->clip())
                shown = shown.intersected(m_drawn[i].rect);
            if (shown.width() <= slack || shown.height() <= slack)
                continue; // scrolled out of its box
            ShownText entry;
            entry.index = i;
            entry.text = text;
            entry.rect = rect;
            entry.shown = shown;
            entry.ink = shown;
            m_texts.push_back(entry);
        }
        markHidden();
        takePictures();
        for (const QString &name : m_options.names)
            m_names << QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name)));
    }

    PageReport report()
    {
        PageReport report;
        report.insert(QLatin1String(textCheck),
                      pageFaults(m_root, m_options.statusBarTime, m_options.valuesKnown, m_options.translated));
        report.insert(QLatin1String(contrastCheck), contrastFaults());
        report.insert(QLatin1String(sizeCheck), sizeFaults());
        report.insert(QLatin1String(overlapCheck), overlapFaults());
        report.insert(QLatin1String(deadEndCheck), deadEndFaults());
        report.insert(QLatin1String(languageCheck), languageFaults());
        report.insert(QLatin1String(titleCheck), titleFaults());
        return report;
    }

    // The window as checked.
    QImage picture() const { return m_all; }

private:
    const Drawn &drawnOf(const ShownText &text) const { return m_drawn[text.index]; }

    // A text wholly under an item drawn after it is not shown.
    void markHidden()
    {
        for (ShownText &text : m_texts)
            markHiddenBy(text, within);
    }

    // Marks the text hidden by the first item drawn after it that covers it
    // as the test says.
    void markHiddenBy(ShownText &text, bool (*covers)(const QRectF &shown, const QRectF &cover)) const
    {
        for (size_t i = text.index + 1; i < m_drawn.size() && !text.hidden; ++i) {
            for (const QRectF &cover : coverOf(m_drawn[i])) {
                if (covers(text.shown, cover.intersected(m_drawn[i].clip))) {
                    text.hidden = true;
                    text.hiddenBy = i;
                    break;
                }
            }
        }
    }

    // The window as shown, without its texts, and without its painted items
    // (when it has any); each text's reading.
    void takePictures()
    {
        const Pictures pictures(m_root->window());
        m_all = pictures.grab();
        std::vector<QQuickItem *> texts;
        std::vector<QQuickItem *> painted;
        for (const Drawn &drawn : m_drawn) {
            if (isText(drawn.item))
                texts.push_back(drawn.item);
            else if (isPainted(drawn.item) || drawn.item->property("drawnStrokes").isValid())
                painted.push_back(drawn.item);
        }
        m_withoutTexts = pictures.grab(texts);
        if (!painted.empty())
            m_withoutPainted = pictures.grab(painted);
        m_readings.resize(m_texts.size());
        if (!hasPictures())
            return;
        for (size_t i = 0; i < m_texts.size(); ++i) {
            if (m_texts[i].hidden)
                continue;
            m_readings[i] = read(i);
            if (m_readings[i].seen)
                m_texts[i].ink = m_readings[i].ink;
            else
                markHiddenInk(m_texts[i]);
        }
    }

    // A text whose box reaches out from under an item drawn over it, and
    // whose ink shows nowhere: its letters are under that item.
    void markHiddenInk(ShownText &text) const { markHiddenBy(text, overlapsBeyondSlack); }

    bool hasPictures() const
    {
        return !m_all.isNull() && !m_withoutTexts.isNull() && m_all.size() == m_withoutTexts.size();
    }

    // The pixels of a text's box where it is drawn: where the picture
    // differs from the one without texts. A pixel inside another text's box
    // is left out, unless that leaves none.
    Reading read(size_t index) const
    {
        const ShownText &text = m_texts[index];
        QList<QRectF> others;
        for (size_t j = 0; j < m_texts.size(); ++j) {
            if (j != index && !m_texts[j].hidden && m_texts[j].shown.intersects(text.shown))
                others << m_texts[j].shown;
        }
        const QRect box = pixelsOf(text.shown, m_all);
        std::vector<QPoint> ink;
        for (const bool leaveOthersOut : {true, false}) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const auto *all = reinterpret_cast<const QRgb *>(m_all.constScanLine(y));
                const auto *under = reinterpret_cast<const QRgb *>(m_withoutTexts.constScanLine(y));
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (difference(all[x], under[x]) < inkDifference)
                        continue;
                    const QPointF centre(x + 0.5, y + 0.5);
                    if (leaveOthersOut && std::any_of(others.begin(), others.end(),
                                                      [&](const QRectF &other) { return other.contains(centre); }))
                        continue;
                    ink.emplace_back(x, y);
                }
            }
            if (!ink.empty() || others.isEmpty())
                break;
        }
        Reading reading;
        if (ink.empty())
            return reading;
        reading.seen = true;
        // The text's colour as drawn: where it stands out most (a pixel it
        // covers whole).
        double strongest = 0;
        QRect inkBox;
        for (const QPoint &p : ink) {
            const double value = colourContrast(m_all.pixel(p), m_withoutTexts.pixel(p));
            if (value > strongest) {
                strongest = value;
                reading.colour = m_all.pixel(p);
            }
            inkBox |= QRect(p, QSize(1, 1));
        }
        reading.ink = QRectF(inkBox);
        std::vector<std::pair<double, QRgb>> against;
        against.reserve(ink.size());
        for (const QPoint &p : ink) {
            const QRgb under = m_withoutTexts.pixel(p);
            against.emplace_back(colourContrast(reading.colour, under), under);
        }
        const std::pair<double, QRgb> &worst = worstOf(against);
        reading.contrast = worst.first;
        reading.under = worst.second;
        return reading;
    }

    // The pixels of the item's box where it (or a child of it) paints
    // itself: where the picture differs from the one without painted items,
    // and no text is drawn.
    std::vector<QPoint> marksOf(const Drawn &drawn) const
    {
        std::vector<QPoint> marks;
        if (m_withoutPainted.isNull() || m_withoutPainted.size() != m_all.size() || !hasPictures())
            return marks;
        const QRect box = pixelsOf(drawn.rect.intersected(drawn.clip), m_all);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const auto *all = reinterpret_cast<const QRgb *>(m_all.constScanLine(y));
            const auto *under = reinterpret_cast<const QRgb *>(m_withoutPainted.constScanLine(y));
            const auto *text = reinterpret_cast<const QRgb *>(m_withoutTexts.constScanLine(y));
            for (int x = box.left(); x <= box.right(); ++x) {
                if (difference(all[x], under[x]) >= inkDifference && difference(all[x], text[x]) < inkDifference)
                    marks.emplace_back(x, y);
            }
        }
        return marks;
    }

    QStringList contrastFaults() const
    {
        QStringList faults;
        if (!hasPictures())
            return {QStringLiteral("no picture of the window to read the contrast from")};
        for (size_t i = 0; i < m_texts.size(); ++i) {
            const ShownText &text = m_texts[i];
            if (text.hidden)
                continue;
            const Reading &reading = m_readings[i];
            if (!reading.seen) {
                faults << QStringLiteral("%1 is not seen: drawn in the colour under it (%2)")
                              .arg(quoted(text.text), where(drawnOf(text).item));
            } else if (reading.contrast < minimumContrast) {
                faults << QStringLiteral("%1 %2 on %3: %4 (%5)")
                              .arg(quoted(text.text), hex(reading.colour), hex(reading.under), ratio(reading.contrast),
                                   where(drawnOf(text).item));
            }
        }
        for (const Drawn &drawn : m_drawn) {
            const QVariant strokes = drawn.item->property("drawnStrokes");
            const std::vector<QPoint> marks = strokes.isValid() || isPainted(drawn.item) ? marksOf(drawn)
                                                                                        : std::vector<QPoint>();
            // An item that lists what it paints (thin lines, labels, whose
            // pixels seldom show their colour whole) is judged by its list.
            if (isPainted(drawn.item) && !strokes.isValid())
                faults << paintedFaults(drawn, marks);
            for (const QVariant &entry : variantList(strokes))
                faults << strokeFaults(drawn, entry.toMap(), marks);
        }
        return faults;
    }

    // Each colour the item paints against what lies under it. The pixels of
    // a colour and of its blended edges lie the same way from what is under
    // them (their colour over it, more or less): each such way, over enough
    // pixels, is judged by its strongest pixel, where the colour covers the
    // pixel whole.
    QStringList paintedFaults(const Drawn &drawn, const std::vector<QPoint> &marks) const
    {
        struct Way
        {
            int pixels = 0;
            double strongest = 0;
            QPoint at;
        };
        QHash<int, Way> ways;
        for (const QPoint &p : marks) {
            const QRgb colour = m_all.pixel(p);
            const QRgb under = m_withoutPainted.pixel(p);
            // A faint pixel of an edge points nowhere in particular.
            if (difference(colour, under) < leastMarkDifference)
                continue;
            const int dr = qRed(colour) - qRed(under);
            const int dg = qGreen(colour) - qGreen(under);
            const int db = qBlue(colour) - qBlue(under);
            const double length = std::sqrt(double(dr * dr + dg * dg + db * db));
            if (length < 1)
                continue;
            // The direction, in steps of a quarter.
            auto step = [&](int d) { return int(std::lround(4 * d / length)) + 4; };
            Way &way = ways[step(dr) * 81 + step(dg) * 9 + step(db)];
            ++way.pixels;
            const double value = colourContrast(colour, under);
            if (value > way.strongest) {
                way.strongest = value;
                way.at = p;
            }
        }
        double worst = 21;
        QPoint at;
        for (const Way &way : qAsConst(ways)) {
            if (way.pixels >= leastMarkPixels && way.strongest < worst) {
                worst = way.strongest;
                at = way.at;
            }
        }
        if (worst >= minimumGraphicsContrast)
            return {};
        return {QStringLiteral("painted %1 on %2: %3 (%4)")
                    .arg(hex(m_all.pixel(at)), hex(m_withoutPainted.pixel(at)), ratio(worst), where(drawn.item))};
    }

    // A declared stroke against its own background, or what lies under the
    // item where it paints (its middle when it paints nothing).
    QStringList strokeFaults(const Drawn &drawn, const QVariantMap &stroke, const std::vector<QPoint> &marks) const
    {
        const QColor colour = colourOf(stroke.value(QStringLiteral("color")));
        QColor under;
        if (stroke.contains(QStringLiteral("background"))) {
            under = colourOf(stroke.value(QStringLiteral("background")));
        } else if (!marks.empty()) {
            std::vector<std::pair<double, QRgb>> against;
            for (const QPoint &p : marks) {
                const QColor below(m_withoutPainted.pixel(p));
                against.emplace_back(colourContrast(blend(colour, below, colour.alphaF() * drawn.opacity), below),
                                     m_withoutPainted.pixel(p));
            }
            under = QColor(worstOf(against).second);
        } else {
            const QImage &picture = m_withoutPainted.isNull() ? m_withoutTexts : m_withoutPainted;
            const QPoint middle = drawn.rect.intersected(drawn.clip).center().toPoint();
            under = picture.rect().contains(middle) ? QColor(picture.pixel(middle)) : QColor(Qt::black);
        }
        const QColor shown = blend(colour, under, colour.alphaF() * drawn.opacity);
        const double value = colourContrast(shown, under);
        // Labels read as texts, lines as graphics.
        if (value >= (stroke.contains(QStringLiteral("pixelSize")) ? minimumContrast : minimumGraphicsContrast))
            return {};
        return {QStringLiteral("strokes %1 on %2: %3 (%4)").arg(hex(shown), hex(under), ratio(value), where(drawn.item))};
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

    // Whether an item drawn over texts shows texts of its own (a pop-up, an
    // overlay, details slid in over a list).
    bool showsTextsOfItsOwn(size_t cover) const
    {
        const QRectF area = m_drawn[cover].rect.intersected(m_drawn[cover].clip);
        return std::any_of(m_texts.begin(), m_texts.end(), [&](const ShownText &text) {
            return !text.hidden && text.index > cover && area.intersects(text.shown);
        });
    }

    QStringList overlapFaults() const
    {
        QStringList faults;
        for (size_t a = 0; a < m_texts.size(); ++a) {
            const ShownText &text = m_texts[a];
            const Drawn &drawn = drawnOf(text);
            if (text.hidden) {
                // A value hidden under a box drawn over it by mistake.
                if (!(m_drawn[text.hiddenBy].overlay && !drawn.overlay) && !showsTextsOfItsOwn(text.hiddenBy)) {
                    faults << QStringLiteral("%1 hidden by %2 (%3)")
                                  .arg(quoted(text.text), where(m_drawn[text.hiddenBy].item), where(drawn.item));
                }
                continue;
            }
            // Cut by a box round it (a text cut by its own box is a fault of
            // its text).
            if (!drawn.marquee && !within(text.rect, text.rect.intersected(drawn.clip))) {
                faults << QStringLiteral("%1 cut by the edge of %2 (%3)")
                              .arg(quoted(text.text), drawn.clipper ? where(drawn.clipper) : QStringLiteral("the screen"),
                                   where(drawn.item));
            }
            // Cut by an item drawn over it (a notification box is meant to
            // stand over the page, but over whole rows of a list: a row it
            // covers in part is sliced).
            bool cut = false;
            for (size_t i = text.index + 1; i < m_drawn.size() && !cut; ++i) {
                if (m_drawn[i].overlay && !drawn.overlay) {
                    if (typeNameStartsWith(m_drawn[i].item, "NotificationBox") && inListRow(drawn.item)
                        && overlapsBeyondSlack(text.shown, m_drawn[i].rect.intersected(m_drawn[i].clip))) {
                        faults << QStringLiteral("%1 sliced by the notice %2 (%3)")
                                      .arg(quoted(text.text), where(m_drawn[i].item), where(drawn.item));
                        cut = true;
                    }
                    continue;
                }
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

    // A text of the page whose ink stands in the middle of a list's place:
    // the middle half of its height, or its whole height when that is less
    // than two rows.
    bool pageTextShownIn(const QRectF &place) const
    {
        QRectF middle = place;
        if (place.height() >= 2 * rowHeight)
            middle.adjust(0, place.height() / 4, 0, -place.height() / 4);
        return std::any_of(m_texts.begin(), m_texts.end(), [&](const ShownText &text) {
            const Drawn &drawn = drawnOf(text);
            return !text.hidden && !drawn.overlay && !drawn.statusBar && middle.contains(text.ink.center());
        });
    }

    // Whether a list view shows a row: a delegate of one of its entries (not
    // its header, footer or section headings) in its area.
    static bool showsRow(QQuickItem *view, const QRectF &area)
    {
        const int count = view->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
            if (!row || !row->isVisible() || row->opacity() <= 0)
                continue;
            const QRectF rect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (rect.width() > 1 && rect.height() > 1 && rect.intersects(area))
                return true;
        }
        return false;
    }

    // A Column's own rows, but for the repeater's.
    static bool columnShowsOtherItems(const QQuickItem *column, const QQuickItem *repeater)
    {
        const QList<QQuickItem *> children = column->childItems();
        return std::any_of(children.begin(), children.end(), [&](const QQuickItem *child) {
            return child != repeater && child->isVisible() && child->opacity() > 0 && child->width() > 1 && child->height() > 1;
        });
    }

    QStringList deadEndFaults() const
    {
        QStringList faults;
        const qreal pageWidth = m_root->width();
        for (const Drawn &drawn : m_drawn) {
            QQuickItem *view = drawn.item;
            if (drawn.overlay)
                continue;
            QRectF area = drawn.rect.intersected(drawn.clip);
            QQuickItem *list = view;
            bool rowShown = false;
            if (view->inherits("QQuickItemView")) {
                rowShown = showsRow(view, area);
            } else if (view->inherits("QQuickPathView")) {
                rowShown = view->property("count").toInt() > 0;
            } else if (view->inherits("QQuickRepeater") && view->parentItem() && view->parentItem()->inherits("QQuickColumn")) {
                list = view->parentItem();
                area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).intersected(drawn.clip);
                rowShown = view->property("count").toInt() > 0 || columnShowsOtherItems(list, view);
            } else {
                continue;
            }
            if (rowShown)
                continue;
            // A list that takes no room would show its first row at its top;
            // one out of its clip (a pop-up waiting beside the page) is not
            // shown.
            QRectF place = area;
            if (list->width() < 1 || list->height() < 1) {
                const QPointF at = list->mapToScene(QPointF(0, 0));
                place = QRectF(list->width() >= 1 ? at.x() : m_root->mapToScene(QPointF(0, 0)).x(), at.y(),
                               list->width() >= 1 ? list->width() : pageWidth, rowHeight)
                            .intersected(drawn.clip);
            }
            if (place.width() < 1 || place.height() < 1)
                continue;
            if (!pageTextShownIn(place))
                faults << QStringLiteral("a list with nothing in it and no text saying why (%1)").arg(where(list));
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
                if (texts.isSingleWordId(line)) {
                    faults << QStringLiteral("raw id %1 (%2)").arg(line, where(drawnOf(text).item));
                } else if (m_options.german && isEnglish(line, texts)) {
                    faults << QStringLiteral("English %1 (%2)").arg(quoted(line), where(drawnOf(text).item));
                } else if (m_options.german) {
                    QString words = line;
                    for (const QRegularExpression &name : m_names)
                        words.replace(name, QStringLiteral(" "));
                    const QStringList english = texts.englishOnlyWords(words);
                    if (!english.isEmpty()) {
                        faults << QStringLiteral("English %1 in %2 (%3)")
                                      .arg(english.join(QStringLiteral(", ")), quoted(line), where(drawnOf(text).item));
                    }
                }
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
    std::vector<Reading> m_readings;
    QImage m_all;
    QImage m_withoutTexts;
    QImage m_withoutPainted;
    // The installation's names, as whole words.
    QList<QRegularExpression> m_names;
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

// Whether a model of the page has a timer of that kind.
bool modelHasTimer(QQuickItem *root, bool (*kind)(const QTimer *))
{
    for (QObject *model : shownModels(root)) {
        const QList<QTimer *> timers = model->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        if (std::any_of(timers.cbegin(), timers.cend(), kind))
            return true;
    }
    return false;
}

// A short wait of a model not brought forward (yet) is still to end.
bool modelWaits(QQuickItem *root)
{
    return modelHasTimer(root, isShortWait);
}

// A model that goes on with its entry right after it (a wait shorter than a
// frame) has not shown its page yet.
bool modelGoesOn(QQuickItem *root)
{
    return modelHasTimer(root, [](const QTimer *timer) {
        return timer->isActive() && timer->isSingleShot() && timer->interval() < animationStepMs;
    });
}

bool isEndlessAnimation(const QObject *animation)
{
    return animation->property("loops").toInt() < 0;
}

// A list's or a grid's highlight still on its way to the current item (the
// view moves it by an animation of its own, and a list that keeps its
// highlight in a range follows it with its content).
bool highlightOnItsWay(const QQuickItem *view)
{
    if (!view->inherits("QQuickItemView") || !view->property("highlightFollowsCurrentItem").toBool())
        return false;
    const auto *highlight = view->property("highlightItem").value<QQuickItem *>();
    const auto *current = view->property("currentItem").value<QQuickItem *>();
    if (!highlight || !current)
        return false;
    if (!view->inherits("QQuickListView"))
        return highlight->position() != current->position();
    // A list sizes its highlight along its rows only.
    if (view->property("orientation").toInt() == Qt::Horizontal)
        return !qFuzzyCompare(highlight->x(), current->x()) || !qFuzzyCompare(highlight->width(), current->width());
    return !qFuzzyCompare(highlight->y(), current->y()) || !qFuzzyCompare(highlight->height(), current->height());
}

// Running animations that end, and the targets of the endless ones (a
// spinner), which never stand still. A marquee line's moves count as
// endless: it may scroll for a while or for ever, and its text is the same
// wherever it stands. A line that runs on the shared beat (a timer, not an
// animation) is such a target for as long as it runs.
void animations(QQuickItem *item, bool &ending, QSet<QObject *> &endlessTargets)
{
    if (!item->isVisible())
        return;
    const bool marquee = typeNameStartsWith(item, "MarqueeText");
    if (isMarquee(item) && item->property("scrolling").toBool())
        endlessTargets.insert(item);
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
    if ((item->inherits("QQuickFlickable") || item->inherits("QQuickPathView")) && item->property("moving").toBool())
        ending = true;
    if (highlightOnItsWay(item))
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
    // A view's content to the fraction of a pixel: a view moves it by
    // animations of its own (its end of a move, a list following its
    // highlight), and it stands still when they have ended.
    if (item->inherits("QQuickFlickable")) {
        line += QString::number(item->property("contentX").toDouble(), 'g', 17) + QLatin1Char(' ')
                + QString::number(item->property("contentY").toDouble(), 'g', 17);
    } else if (item->inherits("QQuickPathView")) {
        line += QString::number(item->property("offset").toDouble(), 'g', 17);
    }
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

// Objects still being made for the page: a view makes the rows beyond its
// edge in the background, and such a row stands at its view's top until it
// is complete.
bool incubating(QQuickItem *root)
{
    const QQmlEngine *engine = qmlEngine(root);
    const QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr;
    return controller && controller->incubatingObjectCount() > 0;
}

// Drives the animations as Qt's own driver does, and counts its steps: at
// each step every running animation moves, the ones Qt Quick runs inside
// its views too (a list's highlight, the end of a view's move), and while
// none runs the driver stands.
class AnimationSteps : public QAnimationDriver
{
public:
    // Installed on the first use, for the rest of the run.
    static AnimationSteps &instance()
    {
        static AnimationSteps *const steps = [] {
            auto *made = new AnimationSteps(QCoreApplication::instance());
            made->install();
            return made;
        }();
        return *steps;
    }

    int count() const { return m_count; }

protected:
    void start() override
    {
        QAnimationDriver::start();
        m_timer.start(animationStepMs, Qt::PreciseTimer, this);
    }
    void stop() override
    {
        m_timer.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer.timerId()) {
            QAnimationDriver::timerEvent(event);
            return;
        }
        advance();
        ++m_count;
    }

private:
    explicit AnimationSteps(QObject *parent)
        : QAnimationDriver(parent)
    {}

    QBasicTimer m_timer;
    int m_count = 0;
};

// One look at the page: whether something on it is still on its way (a
// dial step pending, an animation that ends, a view moving or its highlight
// following the current item), and what it shows but the targets of the
// endless animations, at which step of the animations.
struct Look
{
    bool onItsWay = true;
    QByteArray shown;
    bool animating = false;
    int step = 0;
};

Look lookAt(QQuickItem *root, bool waiting)
{
    Look look;
    look.onItsWay = waiting || dialPending(root) || incubating(root);
    QSet<QObject *> endless;
    animations(root, look.onItsWay, endless);
    QCryptographicHash hash(QCryptographicHash::Md5);
    sign(root, endless, hash);
    look.shown = hash.result();
    const AnimationSteps &steps = AnimationSteps::instance();
    look.animating = steps.isRunning();
    look.step = steps.count();
    return look;
}

// The page stands where it goes: nothing on its way, and no animation runs,
// or none changed what it shows over a step of them (since the first look
// that showed it).
bool standsStill(const Look &since, const Look &now)
{
    return !now.onItsWay && (!now.animating || (!since.onItsWay && since.shown == now.shown && now.step > since.step));
}

// Lays the page out as the next frame would (what a view places when its
// window polishes it), at once.
void layOut(QQuickItem *root)
{
    if (QQuickWindow *window = root->window())
        window->grabWindow();
}

// Looks at the page until it stands where it goes, and stays there once it
// is laid out; the walk's page also for a few looks in a row. The models'
// short waits are brought forward when asked (forwarded not null).
bool settle(QQuickItem *root, int timeoutMs, QSet<QTimer *> *forwarded, int looksInARow)
{
    if (!root)
        return false;
    QElapsedTimer waited;
    waited.start();
    Look since;
    QByteArray stoodStill;
    int inARow = 0;
    for (;;) {
        if (forwarded)
            bringShortWaitsForward(root, *forwarded);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const bool waiting = forwarded ? modelWaits(root) : modelGoesOn(root);
        Look now = lookAt(root, waiting);
        if (standsStill(since, now)) {
            layOut(root);
            const Look laidOut = lookAt(root, waiting);
            if (!laidOut.onItsWay && laidOut.shown == now.shown && (now.animating || !laidOut.animating)) {
                inARow = inARow > 0 && laidOut.shown == stoodStill ? inARow + 1 : 1;
                stoodStill = laidOut.shown;
            } else {
                inARow = 0;
            }
            if (inARow >= looksInARow)
                return true;
            now = laidOut;
        } else {
            inARow = 0;
        }
        if (now.onItsWay || since.onItsWay || now.shown != since.shown)
            since = now;
        if (waited.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(settleSampleMs);
    }
}

} // namespace

QStringList pageFaults(QQuickItem *root, bool statusBarTime, bool valuesKnown, bool translated)
{
    QStringList faults;
    if (root)
        visit(root, nullptr, false, {statusBarTime, valuesKnown, translated}, faults);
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
    QSet<QTimer *> forwarded;
    return settle(root, timeoutMs, &forwarded, settledSamples);
}

bool settleAnimations(QQuickItem *root, int timeoutMs)
{
    return settle(root, timeoutMs, nullptr, 1);
}

namespace {

bool anyRunningTextMoves(const QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    if (isMarquee(item) && item->property("moving").toBool())
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem *child) { return anyRunningTextMoves(child); });
}

} // namespace

bool waitForRunningTextsToRest(QQuickItem *root, int timeoutMs)
{
    return root && QTest::qWaitFor([root] { return !anyRunningTextMoves(root); }, timeoutMs);
}

PageReport recordPage(QQuickWindow *window, QQuickItem *root, const QString &picturePath, const PageCheckOptions &options)
{
    const bool settled = settlePage(root);
    // Its running texts pictured at their rest, which the settling leaves
    // them in (a run lasts longer).
    const bool rested = !root || waitForRunningTextsToRest(root);
    PageReport report;
    QImage picture;
    if (root) {
        Checker checker(root, options);
        report = checker.report();
        picture = checker.picture();
    } else {
        report = checkPage(root, options);
    }
    if (!settled)
        report[QLatin1String(textCheck)] << QStringLiteral("the page did not settle");
    if (!rested)
        report[QLatin1String(textCheck)] << QStringLiteral("the running texts did not rest");
    if (picture.isNull())
        picture = window->grabWindow();
    if (picture.isNull() || !picture.save(picturePath))
        report[QLatin1String(textCheck)] << QStringLiteral("no picture saved to %1").arg(picturePath);
    return report;
}
