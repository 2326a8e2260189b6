// Draws the icons the screens show into the given folder, as
// "<folder>/unselected/<name>.png" and, for the icons of rows that can be
// highlighted, "<folder>/selected/<name>.png": simple line pictures, white
// on clear (dark on clear for the highlighted variant). Small icons (30 by 30)
// go to a "30x30" folder inside each. With a second argument it also writes
// a resource list (.qrc) of every icon painted, under "resources/images/", so
// the branding bundle holds exactly what was drawn.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

const int iconSize = 48;
const int smallIconSize = 30;

// Every file written, for the resource list.
QStringList &paintedFiles()
{
    static QStringList files;
    return files;
}

bool saveImage(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    if (!paintedFiles().contains(path))
        paintedFiles().append(path);
    return true;
}

bool writeResourceList(const QString &imagesFolder, const QString &qrcPath)
{
    const QDir root(imagesFolder);
    QByteArray content("<RCC>\n  <qresource prefix=\"/\">\n");
    for (const QString &file : paintedFiles()) {
        const QString alias = QStringLiteral("resources/images/") + root.relativeFilePath(file);
        content += "    <file alias=\"" + alias.toUtf8() + "\">" + QDir(file).absolutePath().toUtf8() + "</file>\n";
    }
    content += "  </qresource>\n</RCC>\n";
    QFile out(qrcPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrcPath));
        return false;
    }
    return true;
}

// Draws on a 24 x 24 grid, scaled up for a smooth picture.
bool paintIcon(const QString &path, const std::function<void(QPainter &)> &draw, const QColor &colour = Qt::white,
               int size = iconSize)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 24.0, size / 24.0);
        QPen pen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    }
    return saveImage(image, path);
}

void drawEndUser(QPainter &p)
{
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 7), 4, 4);
    QPainterPath body;
    body.moveTo(4, 21);
    body.cubicTo(4, 13, 20, 13, 20, 21);
    body.closeSubpath();
    p.drawPath(body);
}

void drawInstaller(QPainter &p)
{
    // A spanner lying from the lower left to the upper right.
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    p.setBrush(p.pen().color());
    p.drawRoundedRect(QRectF(-9, -1.5, 12, 3), 1.5, 1.5);
    QPainterPath head;
    head.addEllipse(QPointF(6, 0), 5, 5);
    QPainterPath jaw;
    jaw.addRect(QRectF(6, -2, 6, 4));
    p.drawPath(head.subtracted(jaw));
    p.restore();
}

void drawChimneySweep(QPainter &p)
{
    // A roof with its chimney, and the sweep's brush above it.
    QPainterPath roof;
    roof.moveTo(2, 21);
    roof.lineTo(12, 12);
    roof.lineTo(22, 21);
    p.drawPath(roof);
    p.setBrush(p.pen().color());
    p.drawRect(QRectF(15, 10, 3.5, 6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(16.75, 9), QPointF(16.75, 5.5));
    const QPointF centre(16.75, 4);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, 0), QPointF(0, 3));
        p.restore();
    }
}

// The status bar's indicators and the operating modes.

// A flame.
void drawFlame(QPainter &p)
{
    QPainterPath flame;
    flame.moveTo(12, 2);
    flame.cubicTo(19, 9, 19, 15, 16, 19);
    flame.cubicTo(14, 22, 10, 22, 8, 19);
    flame.cubicTo(5, 15, 6, 10, 9, 7);
    flame.cubicTo(9, 10, 10, 12, 12, 13);
    flame.cubicTo(13, 9, 13, 5, 12, 2);
    p.drawPath(flame);
}

// The flame in a producer's power ring on the cascade overview: filled, in
// the ring's red, 20 by 30 pixels (shown at half that size).
bool paintCascadeFlame(const QString &path)
{
    QImage image(20, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(20 / 16.0, 30 / 24.0);
        painter.translate(-4, 0);
        const QColor red(0xd2, 0x10, 0x33);
        painter.setPen(QPen(red, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(red);
        drawFlame(painter);
    }
    return saveImage(image, path);
}

// A gauge with its needle at the top: the appliance runs a load test.
void drawLoadTest(QPainter &p)
{
    p.drawArc(QRectF(3, 5, 18, 18), 0, 180 * 16);
    p.drawLine(QPointF(3, 14), QPointF(21, 14));
    p.drawLine(QPointF(12, 14), QPointF(16, 7));
}

// A spanner in a circle: the appliance asks for service.
void drawServiceNotification(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    p.drawLine(QPointF(-5, 0), QPointF(2, 0));
    p.drawArc(QRectF(2, -3, 6, 6), 60 * 16, 240 * 16);
    p.restore();
}

// An exclamation mark: an error (drawn on the error class's colour).
void drawError(QPainter &p)
{
    QPen pen = p.pen();
    pen.setWidthF(3.0);
    p.setPen(pen);
    p.drawLine(QPointF(12, 4), QPointF(12, 14));
    p.setBrush(pen.color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 19.5), 1.8, 1.8);
}

// A warning: a triangle filled with the pen's colour and an exclamation
// mark cut out of it, for the confirmation of an action that cannot be
// undone.
void drawWarning(QPainter &p)
{
    const QColor colour = p.pen().color();
    QPainterPath triangle;
    triangle.moveTo(12, 2.5);
    triangle.lineTo(22.5, 21);
    triangle.lineTo(1.5, 21);
    triangle.closeSubpath();
    QPen outline = p.pen();
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(colour);
    p.drawPath(triangle);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    QPen mark(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(mark);
    p.drawLine(QPointF(12, 8.5), QPointF(12, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 17.8), 1.5, 1.5);
}

// A telephone handset: who to call for service.
void drawService(QPainter &p)
{
    QPainterPath handset;
    handset.moveTo(6, 3);
    handset.lineTo(9, 3);
    handset.lineTo(10.5, 8);
    handset.lineTo(8.5, 10);
    handset.cubicTo(10, 13, 11, 14, 14, 15.5);
    handset.lineTo(16, 13.5);
    handset.lineTo(21, 15);
    handset.lineTo(21, 18);
    handset.cubicTo(21, 20, 19.5, 21, 18, 21);
    handset.cubicTo(10, 20.5, 3.5, 14, 3, 6);
    handset.cubicTo(3, 4.5, 4, 3, 6, 3);
    p.drawPath(handset);
}

// A drop above a tap: the appliance fills itself with water.
void drawAutoFilling(QPainter &p)
{
    QPainterPath drop;
    drop.moveTo(12, 2);
    drop.cubicTo(16, 7, 17, 10, 17, 12);
    drop.cubicTo(17, 15, 15, 17, 12, 17);
    drop.cubicTo(9, 17, 7, 15, 7, 12);
    drop.cubicTo(7, 10, 8, 7, 12, 2);
    p.drawPath(drop);
    p.drawLine(QPointF(5, 21), QPointF(19, 21));
}

// A radiator: heating.
void drawModeHeating(QPainter &p)
{
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(3.5 + i * 4.5, 5, 3, 14), 1.5, 1.5);
    p.drawLine(QPointF(2, 8), QPointF(22, 8));
    p.drawLine(QPointF(2, 16), QPointF(22, 16));
}

// The standby sign: off.
void drawModeOff(QPainter &p)
{
    p.drawArc(QRectF(4, 4, 16, 16), 120 * 16, 300 * 16);
    p.drawLine(QPointF(12, 2), QPointF(12, 11));
}

// A snowflake.
void drawModeCooling(QPainter &p)
{
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(i * 60);
        p.drawLine(QPointF(0, -9), QPointF(0, 9));
        p.drawLine(QPointF(0, -6), QPointF(-2.5, -8.5));
        p.drawLine(QPointF(0, -6), QPointF(2.5, -8.5));
        p.drawLine(QPointF(0, 6), QPointF(-2.5, 8.5));
        p.drawLine(QPointF(0, 6), QPointF(2.5, 8.5));
        p.restore();
    }
}

// Half sun, half snowflake: heating and cooling by themselves.
void drawModeAuto(QPainter &p)
{
    p.drawEllipse(QPointF(8, 9), 3.5, 3.5);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(8, 9);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, 5), QPointF(0, 6.5));
        p.restore();
    }
    p.drawLine(QPointF(4, 21), QPointF(20, 3));
    p.save();
    p.translate(17, 16);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.rotate(i * 60);
        p.drawLine(QPointF(0, -4.5), QPointF(0, 4.5));
        p.restore();
    }
    p.restore();
}

// A letter i in a circle.
void drawInformation(QPainter &p)
{
    const QColor colour = p.pen().color();
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.drawLine(QPointF(12, 11), QPointF(12, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(12, 7.5), 1.3, 1.3);
}

// The system settings: a toothed wheel with filled teeth.
void drawGear(QPainter &p)
{
    QPen tooth = p.pen();
    tooth.setWidthF(3.0);
    tooth.setCapStyle(Qt::FlatCap);
    p.save();
    p.setPen(tooth);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, 6), QPointF(0, 10));
        p.restore();
    }
    p.restore();
    p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
}

// A lens with its handle.
void drawMagnifyingGlass(QPainter &p)
{
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    QPen handle = p.pen();
    handle.setWidthF(3.0);
    p.setPen(handle);
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
}

// The cascade settings, one small picture per group.

// A toothed wheel.
void drawCascadeGeneralSetup(QPainter &p)
{
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, 6.5), QPointF(0, 9.5));
        p.restore();
    }
    p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
}

// A thermometer.
void drawCascadeTemperatureControl(QPainter &p)
{
    QPainterPath tube;
    tube.moveTo(10, 15);
    tube.lineTo(10, 5);
    tube.arcTo(QRectF(10, 3, 4, 4), 180, -180);
    tube.lineTo(14, 15);
    p.drawPath(tube);
    p.drawEllipse(QPointF(12, 18), 3.5, 3.5);
    p.drawLine(QPointF(12, 9), QPointF(12, 16));
}

// A pump: a wheel with the flow's arrow through it.
void drawCascadePumpManagement(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 8, 8);
    QPainterPath arrow;
    arrow.moveTo(9, 7);
    arrow.lineTo(17, 12);
    arrow.lineTo(9, 17);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

// The sun outside.
void drawCascadeOtc(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, 7), QPointF(0, 10));
        p.restore();
    }
}

// Two producers changing places.
void drawCascadeProducerSwitching(QPainter &p)
{
    p.drawLine(QPointF(4, 8), QPointF(19, 8));
    p.drawLine(QPointF(15, 4), QPointF(19, 8));
    p.drawLine(QPointF(15, 12), QPointF(19, 8));
    p.drawLine(QPointF(20, 16), QPointF(5, 16));
    p.drawLine(QPointF(9, 12), QPointF(5, 16));
    p.drawLine(QPointF(9, 20), QPointF(5, 16));
}

// A lightning bolt.
void drawCascadePowerControl(QPainter &p)
{
    QPainterPath bolt;
    bolt.moveTo(14, 2);
    bolt.lineTo(6, 13);
    bolt.lineTo(11.5, 13);
    bolt.lineTo(9.5, 22);
    bolt.lineTo(18, 10);
    bolt.lineTo(12.5, 10);
    bolt.closeSubpath();
    p.drawPath(bolt);
}

// A flame asked for by hand: a flame with a push button below.
void drawCascadeManualHeatDemand(QPainter &p)
{
    QPainterPath flame;
    flame.moveTo(12, 2);
    flame.cubicTo(17, 7, 17, 11, 12, 15);
    flame.cubicTo(7, 11, 7, 7, 12, 2);
    p.drawPath(flame);
    p.drawRoundedRect(QRectF(6, 18, 12, 4), 1.5, 1.5);
}

// The low-loss header: an upright tube with two pipes on each side.
void drawCascadeLowLossHeader(QPainter &p)
{
    p.drawRoundedRect(QRectF(9, 2, 6, 20), 2, 2);
    p.drawLine(QPointF(3, 7), QPointF(9, 7));
    p.drawLine(QPointF(3, 17), QPointF(9, 17));
    p.drawLine(QPointF(15, 7), QPointF(21, 7));
    p.drawLine(QPointF(15, 17), QPointF(21, 17));
}

// The pictures of the zones, as the user chooses them for a zone.
void drawHouse(QPainter &p)
{
    QPainterPath house;
    house.moveTo(3, 11);
    house.lineTo(12, 3);
    house.lineTo(21, 11);
    house.moveTo(5, 9.5);
    house.lineTo(5, 21);
    house.lineTo(19, 21);
    house.lineTo(19, 9.5);
    p.drawPath(house);
}

void drawAllZones(QPainter &p)
{
    drawHouse(p);
    p.setBrush(p.pen().color());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column)
            p.drawRect(QRectF(8.5 + column * 4, 12 + row * 4, 2.5, 2.5));
    }
}

void drawBedroom(QPainter &p)
{
    p.drawLine(QPointF(3, 7), QPointF(3, 20));
    p.drawLine(QPointF(3, 17), QPointF(21, 17));
    p.drawLine(QPointF(21, 13), QPointF(21, 20));
    p.drawRoundedRect(QRectF(9, 12, 12, 5), 1.5, 1.5);
    p.drawEllipse(QPointF(6.5, 13.5), 2, 1.8);
}

void drawLivingRoom(QPainter &p)
{
    // A sofa.
    p.drawRoundedRect(QRectF(6, 8, 12, 7), 2, 2);
    p.drawRoundedRect(QRectF(3, 12, 18, 6), 2, 2);
    p.drawLine(QPointF(5, 18), QPointF(5, 21));
    p.drawLine(QPointF(19, 18), QPointF(19, 21));
}

void drawStudy(QPainter &p)
{
    // A desk with a lamp.
    p.drawLine(QPointF(2, 14), QPointF(22, 14));
    p.drawLine(QPointF(4, 14), QPointF(4, 21));
    p.drawLine(QPointF(20, 14), QPointF(20, 21));
    p.drawLine(QPointF(14, 14), QPointF(16, 6));
    p.drawLine(QPointF(16, 6), QPointF(20, 9));
    p.drawLine(QPointF(18, 10), QPointF(21, 8));
}

void drawOutdoor(QPainter &p)
{
    // A thermometer in the sun.
    p.drawEllipse(QPointF(17, 7), 3, 3);
    p.drawRoundedRect(QRectF(6, 3, 4, 13), 2, 2);
    p.setBrush(p.pen().color());
    p.drawEllipse(QPointF(8, 18), 3, 3);
}

void drawKitchen(QPainter &p)
{
    // A pot on the stove.
    p.drawRoundedRect(QRectF(5, 9, 14, 9), 2, 2);
    p.drawLine(QPointF(2, 11), QPointF(5, 11));
    p.drawLine(QPointF(19, 11), QPointF(22, 11));
    p.drawLine(QPointF(10, 6), QPointF(14, 6));
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

void drawBasement(QPainter &p)
{
    // Stairs going down.
    QPainterPath stairs;
    stairs.moveTo(3, 5);
    stairs.lineTo(8, 5);
    stairs.lineTo(8, 10);
    stairs.lineTo(13, 10);
    stairs.lineTo(13, 15);
    stairs.lineTo(18, 15);
    stairs.lineTo(18, 20);
    stairs.lineTo(22, 20);
    p.drawPath(stairs);
}

void drawWaves(QPainter &p, qreal y)
{
    QPainterPath wave;
    wave.moveTo(2, y);
    for (int i = 0; i < 4; ++i)
        wave.quadTo(4.5 + i * 5, y - 3, 7 + i * 5, y);
    p.drawPath(wave);
}

void drawSwimmingPool(QPainter &p)
{
    p.drawLine(QPointF(8, 3), QPointF(8, 14));
    p.drawLine(QPointF(16, 3), QPointF(16, 14));
    p.drawLine(QPointF(8, 6), QPointF(16, 6));
    p.drawLine(QPointF(8, 10), QPointF(16, 10));
    drawWaves(p, 17);
    drawWaves(p, 21);
}

void drawHotWater(QPainter &p)
{
    // A drop of water over a flame's glow.
    QPainterPath drop;
    drop.moveTo(12, 2);
    drop.cubicTo(6, 10, 5, 14, 6, 16);
    drop.cubicTo(8, 22, 16, 22, 18, 16);
    drop.cubicTo(19, 14, 18, 10, 12, 2);
    p.drawPath(drop);
    p.drawLine(QPointF(9, 15), QPointF(11, 18));
}

void drawCascade(QPainter &p)
{
    // Three boilers side by side on a common header pipe.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(2.5 + i * 7, 4, 5, 10));
    p.drawLine(QPointF(2, 18), QPointF(22, 18));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(5 + i * 7, 14), QPointF(5 + i * 7, 18));
}

void drawWaterStorage(QPainter &p)
{
    // A tall tank with a water line.
    p.drawRoundedRect(QRectF(6, 2, 12, 20), 4, 4);
    p.drawLine(QPointF(6, 10), QPointF(18, 10));
    p.drawLine(QPointF(12, 22), QPointF(12, 23.5));
}

void drawPressure(QPainter &p)
{
    // A gauge with its needle.
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(12, 12), QPointF(17, 7));
    p.drawLine(QPointF(7, 17), QPointF(9, 15));
    p.drawLine(QPointF(17, 17), QPointF(15, 15));
}

void drawScheduling(QPainter &p)
{
    // A clock.
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(12, 12), QPointF(12, 6));
    p.drawLine(QPointF(12, 12), QPointF(16, 14));
}

void drawManualMode(QPainter &p)
{
    // A hand: palm and four fingers.
    p.drawRoundedRect(QRectF(6, 11, 12, 10), 3, 3);
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(7.5 + i * 3, 11), QPointF(7.5 + i * 3, 4 + (i == 0 || i == 3 ? 2 : 0)));
    p.drawLine(QPointF(6, 15), QPointF(3, 11));
}

void drawTemporaryOverride(QPainter &p)
{
    // A thermometer beside a small clock.
    p.drawRoundedRect(QRectF(4, 3, 4, 13), 2, 2);
    p.drawEllipse(QPointF(6, 18), 3, 3);
    p.drawEllipse(QPointF(16.5, 14), 5, 5);
    p.drawLine(QPointF(16.5, 14), QPointF(16.5, 11));
    p.drawLine(QPointF(16.5, 14), QPointF(18.5, 15));
}

void drawHotWaterBoost(QPainter &p)
{
    // A drop with an arrow pointing up.
    QPainterPath drop;
    drop.moveTo(9, 5);
    drop.cubicTo(4, 11, 3, 14, 4, 16);
    drop.cubicTo(5.5, 21, 12.5, 21, 14, 16);
    drop.cubicTo(15, 14, 14, 11, 9, 5);
    p.drawPath(drop);
    p.drawLine(QPointF(19, 20), QPointF(19, 4));
    p.drawLine(QPointF(19, 4), QPointF(16, 7));
    p.drawLine(QPointF(19, 4), QPointF(22, 7));
}

void drawHolidayProgram(QPainter &p)
{
    // A suitcase.
    p.drawRoundedRect(QRectF(3, 8, 18, 12), 2, 2);
    p.drawRect(QRectF(9, 4, 6, 4));
    p.drawLine(QPointF(8, 8), QPointF(8, 20));
    p.drawLine(QPointF(16, 8), QPointF(16, 20));
}

void drawCentralHeating(QPainter &p)
{
    // A radiator.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(3.5 + i * 4.5, 5, 3.5, 14), 1.5, 1.5);
    p.drawLine(QPointF(2, 16), QPointF(22, 16));
}

// The cascade overview's small pictures.
void drawThermometer(QPainter &p)
{
    p.drawRoundedRect(QRectF(10, 2.5, 4, 13), 2, 2);
    p.drawEllipse(QPointF(12, 18.5), 3.5, 3.5);
    p.drawLine(QPointF(12, 8), QPointF(12, 16));
    p.drawLine(QPointF(16, 5), QPointF(18, 5));
    p.drawLine(QPointF(16, 9), QPointF(18, 9));
}

void drawPump(QPainter &p)
{
    // A circle with the flow's arrow head inside.
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    QPainterPath head;
    head.moveTo(8, 5.5);
    head.lineTo(19.5, 12);
    head.lineTo(8, 18.5);
    p.drawPath(head);
}

void drawFrostProtection(QPainter &p)
{
    // A snowflake.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(60 * i);
        p.drawLine(QPointF(0, -10), QPointF(0, 10));
        for (int end : {-1, 1}) {
            p.drawLine(QPointF(0, 6 * end), QPointF(-3, 9 * end));
            p.drawLine(QPointF(0, 6 * end), QPointF(3, 9 * end));
        }
        p.restore();
    }
}

// A picture crossed out from top left to bottom right.
void crossedOut(QPainter &p, void (*draw)(QPainter &))
{
    draw(p);
    p.drawLine(QPointF(3, 3), QPointF(21, 21));
}

void drawHeatingOff(QPainter &p)
{
    crossedOut(p, drawCentralHeating);
}

void drawHotWaterOff(QPainter &p)
{
    crossedOut(p, drawHotWater);
}

void drawMenuButton(QPainter &p)
{
    // The menu button: a round key with three lines.
    p.drawEllipse(QPointF(12, 12), 10, 10);
    for (int y : {8, 12, 16})
        p.drawLine(QPointF(7.5, y), QPointF(16.5, y));
}


// The producers' pictures and the states of their panels.
void drawBoiler(QPainter &p)
{
    // A wall-hung boiler: its casing, the display strip and a small flame.
    p.drawRoundedRect(QRectF(5, 2, 14, 20), 2, 2);
    p.drawLine(QPointF(8, 6), QPointF(16, 6));
    QPainterPath flame;
    flame.moveTo(12, 9.5);
    flame.cubicTo(15.5, 12.5, 15.5, 16, 13.5, 18);
    flame.cubicTo(12.5, 19, 11.5, 19, 10.5, 18);
    flame.cubicTo(8.5, 16, 9, 13, 12, 9.5);
    p.drawPath(flame);
}

void drawOilBurner(QPainter &p)
{
    // A drop of oil over the burner's tube.
    QPainterPath drop;
    drop.moveTo(12, 2);
    drop.cubicTo(15, 6, 18, 9, 18, 12);
    drop.cubicTo(18, 15.5, 15.3, 18, 12, 18);
    drop.cubicTo(8.7, 18, 6, 15.5, 6, 12);
    drop.cubicTo(6, 9, 9, 6, 12, 2);
    p.drawPath(drop);
    p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
}

void drawHeatExchanger(QPainter &p)
{
    // A casing with the water's winding path through it.
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    QPainterPath coil;
    coil.moveTo(6, 7);
    coil.lineTo(18, 7);
    coil.lineTo(18, 12);
    coil.lineTo(6, 12);
    coil.lineTo(6, 17);
    coil.lineTo(18, 17);
    p.drawPath(coil);
}

void drawPropeller(QPainter &p)
{
    // Three blades round a hub.
    p.drawEllipse(QPointF(12, 12), 2, 2);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(120 * i);
        QPainterPath blade;
        blade.moveTo(0, -2.5);
        blade.cubicTo(-4, -6, -3, -10, 0, -10.5);
        blade.cubicTo(3, -10, 4, -6, 0, -2.5);
        p.drawPath(blade);
        p.restore();
    }
}

void drawHeatPump(QPainter &p)
{
    // The outdoor unit: a casing round its fan.
    p.drawRoundedRect(QRectF(2, 4, 20, 16), 2, 2);
    p.drawEllipse(QPointF(10, 12), 5.5, 5.5);
    p.drawEllipse(QPointF(10, 12), 1, 1);
    for (int y : {8, 12, 16})
        p.drawLine(QPointF(18, y), QPointF(19.5, y));
}

QPainterPath lightningBolt(const QPointF &origin, qreal scale)
{
    QPainterPath bolt;
    const QPointF points[] = {{2, 0}, {-3, 7}, {0.5, 7}, {-1.5, 13}, {4, 5}, {0.5, 5}, {2, 0}};
    bolt.moveTo(origin + points[0] * scale);
    for (const QPointF &point : points)
        bolt.lineTo(origin + point * scale);
    return bolt;
}

void drawElectricalBackup(QPainter &p)
{
    // A lightning bolt.
    p.drawPath(lightningBolt(QPointF(11.5, 2.5), 1.45));
}

void drawMicroChp(QPainter &p)
{
    // A casing that makes heat (a flame) and power (a bolt).
    p.drawRoundedRect(QRectF(2, 3, 20, 18), 2, 2);
    QPainterPath flame;
    flame.moveTo(8, 7);
    flame.cubicTo(11, 10, 11, 14, 9.5, 16);
    flame.cubicTo(8.5, 17, 7.5, 17, 6.5, 16);
    flame.cubicTo(5, 14, 5.5, 10.5, 8, 7);
    p.drawPath(flame);
    p.drawPath(lightningBolt(QPointF(15.5, 5.5), 1.0));
}

void drawFlameOff(QPainter &p)
{
    crossedOut(p, drawFlame);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> [<resource list>]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/unselected");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    bool ok = paintIcon(folder + QStringLiteral("/End_user.png"), drawEndUser);
    ok = paintIcon(folder + QStringLiteral("/Chimney_sweep.png"), drawChimneySweep) && ok;
    ok = paintIcon(folder + QStringLiteral("/Flame.png"), drawFlame) && ok;
    ok = paintIcon(folder + QStringLiteral("/Load_test.png"), drawLoadTest) && ok;
    ok = paintIcon(folder + QStringLiteral("/Service_notification.png"), drawServiceNotification) && ok;
    ok = paintIcon(folder + QStringLiteral("/Auto_filling.png"), drawAutoFilling) && ok;
    ok = paintIcon(folder + QStringLiteral("/Error.png"), drawError) && ok;
    ok = paintIcon(folder + QStringLiteral("/Service.png"), drawService) && ok;
    // The operating modes, shown in the status bar and as menu rows.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } modeIcons[] = {
        {"Mode_Heating", drawModeHeating},
        {"Mode_Off", drawModeOff},
        {"Mode_Auto", drawModeAuto},
        {"Mode_Cooling", drawModeCooling},
    };
    const QString modeSelectedFolder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/selected");
    if (!QDir().mkpath(modeSelectedFolder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(modeSelectedFolder));
        return 1;
    }
    for (const auto &icon : modeIcons) {
        const QString file = QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png");
        ok = paintIcon(folder + file, icon.draw) && ok;
        ok = paintIcon(modeSelectedFolder + file, icon.draw, QColor(0x0e, 0x16, 0x1d)) && ok;
    }

    // Icons of rows that can be highlighted also come in the highlighted
    // variant.
    const QString selectedFolder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/selected");
    if (!QDir().mkpath(selectedFolder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(selectedFolder));
        return 1;
    }
    const QColor highlighted(0x0e, 0x16, 0x1d);
    ok = paintIcon(folder + QStringLiteral("/Installer.png"), drawInstaller) && ok;
    ok = paintIcon(selectedFolder + QStringLiteral("/Installer.png"), drawInstaller, highlighted) && ok;
    ok = paintIcon(folder + QStringLiteral("/Gear.png"), drawGear) && ok;
    ok = paintIcon(selectedFolder + QStringLiteral("/Gear.png"), drawGear, highlighted) && ok;
    ok = paintIcon(folder + QStringLiteral("/Information.png"), drawInformation) && ok;
    ok = paintIcon(selectedFolder + QStringLiteral("/Information.png"), drawInformation, highlighted) && ok;
    ok = paintIcon(folder + QStringLiteral("/Magnifying_glass.png"), drawMagnifyingGlass) && ok;
    ok = paintIcon(selectedFolder + QStringLiteral("/Magnifying_glass.png"), drawMagnifyingGlass, highlighted) && ok;
    ok = paintCascadeFlame(selectedFolder + QStringLiteral("/Cascade_flame_large.png")) && ok;
    // The warning of a destructive confirmation, in the warning colour.
    ok = paintIcon(folder + QStringLiteral("/Warning.png"), drawWarning, QColor(0xff, 0x78, 0x00)) && ok;

    // The small icons of the cascade settings rows and of the home screen's
    // tiles.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } smallIcons[] = {
        {"Cascade_general_setup", drawCascadeGeneralSetup},
        {"Cascade_temperature_control", drawCascadeTemperatureControl},
        {"Cascade_pump_management", drawCascadePumpManagement},
        {"Cascade_otc", drawCascadeOtc},
        {"Cascade_producer_switching", drawCascadeProducerSwitching},
        {"Cascade_power_control", drawCascadePowerControl},
        {"Cascade_manual_heat_demand", drawCascadeManualHeatDemand},
        {"Cascade_low_loss_header", drawCascadeLowLossHeader},
        {"Installer", drawInstaller},
        {"Information", drawInformation},
        {"Cascade", drawCascade},
        {"Water_storage", drawWaterStorage},
        {"Pressure", drawPressure},
    };
    const QString smallFolder = folder + QStringLiteral("/30x30");
    const QString smallSelectedFolder = selectedFolder + QStringLiteral("/30x30");
    if (!QDir().mkpath(smallFolder) || !QDir().mkpath(smallSelectedFolder)) {
        std::fprintf(stderr, "cannot create the 30x30 folders\n");
        return 1;
    }
    for (const auto &icon : smallIcons) {
        const QString file = QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png");
        ok = paintIcon(smallFolder + file, icon.draw, Qt::white, smallIconSize) && ok;
        ok = paintIcon(smallSelectedFolder + file, icon.draw, highlighted, smallIconSize) && ok;
    }
    // The producer tiles' pictures and their panels' states, small, in both
    // variants; the pump's turning header icon in the normal size too.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } producerIcons[] = {
        {"Boiler", drawBoiler},           {"Oil_burner", drawOilBurner},
        {"Heat_exchanger", drawHeatExchanger}, {"Heat_pump", drawHeatPump},
        {"Micro-CHP", drawMicroChp},      {"Flame", drawFlame},
        {"Flame_off", drawFlameOff},      {"Chimney_sweep", drawChimneySweep},
        {"Propeller", drawPropeller},     {"Electrical_backup", drawElectricalBackup},
        {"Pump", drawPump},
    };
    for (const auto &icon : producerIcons) {
        const QString file = QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png");
        ok = paintIcon(smallFolder + file, icon.draw, Qt::white, smallIconSize) && ok;
        ok = paintIcon(smallSelectedFolder + file, icon.draw, highlighted, smallIconSize) && ok;
    }
    // The zones' pictures, in both variants.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } zoneIcons[] = {
        {"All_zone", drawAllZones},     {"Bedroom", drawBedroom},           {"Livingroom", drawLivingRoom},
        {"Study", drawStudy},           {"Outdoor_sensor", drawOutdoor},    {"Kitchen", drawKitchen},
        {"Basement", drawBasement},     {"Swimming_pool", drawSwimmingPool}, {"DHW_v1", drawHotWater},
        {"Scheduling", drawScheduling}, {"CH_On", drawCentralHeating},
    };
    for (const auto &icon : zoneIcons) {
        const QString file = QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png");
        ok = paintIcon(folder + file, icon.draw) && ok;
        ok = paintIcon(selectedFolder + file, icon.draw, highlighted) && ok;
        // The zone tiles show them small.
        ok = paintIcon(smallFolder + file, icon.draw, Qt::white, smallIconSize) && ok;
        ok = paintIcon(smallSelectedFolder + file, icon.draw, highlighted, smallIconSize) && ok;
    }
    // The cascade overview's pictures: white on its grey panels.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } cascadeIcons[] = {
        {"Pump", drawPump},         {"Antifrost_V3", drawFrostProtection}, {"CH_Off", drawHeatingOff},
        {"DHW_Off_v1", drawHotWaterOff}, {"menu_button", drawMenuButton},
    };
    for (const auto &icon : cascadeIcons)
        ok = paintIcon(folder + QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png"), icon.draw) && ok;
    ok = paintIcon(selectedFolder + QStringLiteral("/Thermometer.png"), drawThermometer) && ok;
    ok = paintIcon(selectedFolder + QStringLiteral("/Cascade_flame.png"), drawFlame) && ok;
    // The modes of the zones' quick selection: entries (large) and the
    // menu's header (small), in both variants.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } quickSelectIcons[] = {
        {"Scheduling", drawScheduling},           {"Manual_mode", drawManualMode},
        {"Temporary_override", drawTemporaryOverride}, {"Hot_water_boost", drawHotWaterBoost},
        {"Holiday_program", drawHolidayProgram},  {"Antifrost_V3", drawFrostProtection},
        {"Error", drawError},                     {"DHW_v1", drawHotWater},
        {"Gear", drawGear},
    };
    for (const auto &icon : quickSelectIcons) {
        const QString file = QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png");
        ok = paintIcon(folder + file, icon.draw) && ok;
        ok = paintIcon(selectedFolder + file, icon.draw, highlighted) && ok;
        ok = paintIcon(smallFolder + file, icon.draw, Qt::white, smallIconSize) && ok;
        ok = paintIcon(smallSelectedFolder + file, icon.draw, highlighted, smallIconSize) && ok;
    }
    // The home screen's service and operating-mode tiles: small, in both
    // variants.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } overviewIcons[] = {
        {"Service", drawService},   {"Mode_Heating", drawModeHeating}, {"Mode_Off", drawModeOff},
        {"Mode_Auto", drawModeAuto}, {"Mode_Cooling", drawModeCooling},
    };
    for (const auto &icon : overviewIcons) {
        const QString file = QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png");
        ok = paintIcon(smallFolder + file, icon.draw, Qt::white, smallIconSize) && ok;
        ok = paintIcon(smallSelectedFolder + file, icon.draw, highlighted, smallIconSize) && ok;
    }
    if (ok && argc == 3)
        ok = writeResourceList(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
