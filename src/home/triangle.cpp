/*
 * Paints a filled triangle with its apex at top centre and its base along the bottom edge, in one
 * colour. setColor stores the colour, signals it and schedules a repaint.
 */
#include "home/triangle.h"

#include <QPainter>

Triangle::Triangle(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
}

QPolygonF Triangle::corners(const QRect &area)
{
    // Integer halving puts the apex of a 5-pixel-wide item 2 pixels from the left.
    const int halfWidth = area.width() / 2;
    return QPolygonF({QPointF(area.x(), area.y() + area.height()), QPointF(area.x() + halfWidth, area.y()),
                      QPointF(area.x() + area.width(), area.y() + area.height())});
}

void Triangle::repaint()
{
    update();
}

void Triangle::paint(QPainter *painter)
{
    painter->save();
    painter->setBrush(m_color);
    painter->setRenderHint(QPainter::Antialiasing);
    // The 3-pixel pen is the same colour as the fill and rounds the corners.
    painter->setPen(QPen(QBrush(m_color), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolygon(corners(QRect(0, 0, int(width()), int(height()))), Qt::OddEvenFill);
    painter->restore();
}

void Triangle::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged(m_color);
    update();
}
