// Draws the icons the screens show into the given folder, as
// "<folder>/unselected/<name>.png" and, for the icons of rows that can be
// highlighted, "<folder>/selected/<name>.png": simple line pictures, white
// on clear (dark on clear for the highlighted variant).

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

const int iconSize = 48;

// Draws on a 24 x 24 grid, scaled up for a smooth picture.
bool paintIcon(const QString &path, const std::function<void(QPainter &)> &draw, const QColor &colour = Qt::white)
{
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(iconSize / 24.0, iconSize / 24.0);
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
    p.setBrush(Qt::white);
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

} // namespace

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
    ok = paintIcon(folder + QStringLiteral("/Installer.png"), drawInstaller) && ok;
    ok = paintIcon(folder + QStringLiteral("/Chimney_sweep.png"), drawChimneySweep) && ok;

    // Icons of rows that can be highlighted also come in the highlighted
    // variant.
    const QString selectedFolder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/selected");
    if (!QDir().mkpath(selectedFolder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(selectedFolder));
        return 1;
    }
    const QColor highlighted(0x0e, 0x16, 0x1d);
    ok = paintIcon(folder + QStringLiteral("/Information.png"), drawInformation) && ok;
    ok = paintIcon(selectedFolder + QStringLiteral("/Information.png"), drawInformation, highlighted) && ok;
    return ok ? 0 : 1;
}
