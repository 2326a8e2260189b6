// Draws the icons the screens show into the given folder, as
// "<folder>/unselected/<name>.png" and, for the icons of rows that can be
// highlighted, "<folder>/selected/<name>.png": simple line pictures, white
// on clear (dark on clear for the highlighted variant). Small icons (30 by 30)
// go to a "30x30" folder inside each.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

const int iconSize = 48;
const int smallIconSize = 30;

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
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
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
    p.setBrush(Qt::white);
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

} // namespace

// The zone pictures: a house for all zones, a room's furniture for the
// rooms, a thermometer outside, a tap for hot water, a clock for a schedule
// and a radiator for a zone with no picture of its own.
void drawHouseOutline(QPainter &p)
{
    QPainterPath house;
    house.moveTo(3, 11);
    house.lineTo(12, 3);
    house.lineTo(21, 11);
    p.drawPath(house);
    p.drawRect(QRectF(5.5, 10, 13, 11));
}

void drawAllZone(QPainter &p)
{
    drawHouseOutline(p);
    p.drawLine(QPointF(12, 10), QPointF(12, 21));
    p.drawLine(QPointF(5.5, 15.5), QPointF(18.5, 15.5));
}

void drawBedroom(QPainter &p)
{
    p.drawLine(QPointF(3, 6), QPointF(3, 20));
    p.drawLine(QPointF(3, 16), QPointF(21, 16));
    p.drawLine(QPointF(21, 12), QPointF(21, 20));
    p.drawRoundedRect(QRectF(5, 10, 5, 4), 1.5, 1.5);
    p.drawLine(QPointF(11, 12), QPointF(21, 12));
}

void drawLivingroom(QPainter &p)
{
    p.drawRoundedRect(QRectF(3, 11, 18, 6), 2, 2);
    p.drawRoundedRect(QRectF(6, 6, 12, 5), 1.5, 1.5);
    p.drawLine(QPointF(5, 17), QPointF(5, 20));
    p.drawLine(QPointF(19, 17), QPointF(19, 20));
}

void drawStudy(QPainter &p)
{
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    p.drawLine(QPointF(4, 12), QPointF(4, 21));
    p.drawLine(QPointF(20, 12), QPointF(20, 21));
    p.drawRect(QRectF(8, 4, 8, 6));
    p.drawLine(QPointF(12, 10), QPointF(12, 12));
}

void drawOutdoorSensor(QPainter &p)
{
    p.drawRoundedRect(QRectF(10, 2, 4, 14), 2, 2);
    p.drawEllipse(QPointF(12, 18.5), 3.5, 3.5);
    p.drawLine(QPointF(16, 6), QPointF(19, 6));
    p.drawLine(QPointF(16, 10), QPointF(19, 10));
}

void drawKitchen(QPainter &p)
{
    p.drawRect(QRectF(4, 4, 16, 17));
    p.drawLine(QPointF(4, 9), QPointF(20, 9));
    p.drawEllipse(QPointF(12, 15), 3.5, 3.5);
    p.drawEllipse(QPointF(8, 6.5), 0.8, 0.8);
    p.drawEllipse(QPointF(16, 6.5), 0.8, 0.8);
}

void drawBasement(QPainter &p)
{
    p.drawLine(QPointF(2, 9), QPointF(22, 9));
    QPainterPath stairs;
    stairs.moveTo(4, 9);
    stairs.lineTo(4, 13);
    stairs.lineTo(8, 13);
    stairs.lineTo(8, 17);
    stairs.lineTo(12, 17);
    stairs.lineTo(12, 21);
    stairs.lineTo(20, 21);
    p.drawPath(stairs);
}

void drawSwimmingPool(QPainter &p)
{
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const double y = 14 + row * 5;
        wave.moveTo(2, y);
        for (int i = 0; i < 5; ++i)
            wave.quadTo(4 + i * 4, y - (i % 2 ? -2 : 2), 6 + i * 4, y);
        p.drawPath(wave);
    }
    p.drawLine(QPointF(8, 3), QPointF(8, 12));
    p.drawLine(QPointF(16, 3), QPointF(16, 12));
    p.drawLine(QPointF(8, 6), QPointF(16, 6));
}

void drawDHW(QPainter &p)
{
    p.drawLine(QPointF(3, 8), QPointF(15, 8));
    p.drawLine(QPointF(15, 8), QPointF(15, 12));
    p.drawLine(QPointF(9, 4), QPointF(9, 8));
    p.drawLine(QPointF(6, 4), QPointF(12, 4));
    QPainterPath drop;
    drop.moveTo(15, 15);
    drop.cubicTo(12, 19, 13, 22, 15, 22);
    drop.cubicTo(17, 22, 18, 19, 15, 15);
    p.drawPath(drop);
}

void drawScheduling(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(12, 12), QPointF(12, 6));
    p.drawLine(QPointF(12, 12), QPointF(16, 14));
}

void drawCHOn(QPainter &p)
{
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(4 + i * 4.2, 5, 3, 15), 1.5, 1.5);
    p.drawLine(QPointF(2, 18), QPointF(22, 18));
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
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

    // The small icons of the cascade settings rows.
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

    // The zone pictures, in both variants.
    const struct
    {
        const char *name;
        void (*draw)(QPainter &);
    } zoneIcons[] = {
        {"All_zone", drawAllZone},
        {"Bedroom", drawBedroom},
        {"Livingroom", drawLivingroom},
        {"Study", drawStudy},
        {"Outdoor_sensor", drawOutdoorSensor},
        {"Kitchen", drawKitchen},
        {"Basement", drawBasement},
        {"Swimming_pool", drawSwimmingPool},
        {"DHW_v1", drawDHW},
        {"Scheduling", drawScheduling},
        {"CH_On", drawCHOn},
    };
    for (const auto &icon : zoneIcons) {
        const QString file = QStringLiteral("/") + QLatin1String(icon.name) + QStringLiteral(".png");
        ok = paintIcon(folder + file, icon.draw) && ok;
        ok = paintIcon(selectedFolder + file, icon.draw, highlighted) && ok;
    }
    return ok ? 0 : 1;
}
