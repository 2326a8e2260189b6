/*
 * Strokes a gauge arc with a fresh solid pen, resetting any opacity left on the painter to full.
 */
#include "home/gaugearc.h"

#include <QPainter>
#include <QPen>

void drawGaugeArc(QPainter *painter, const QRectF &rectangle, const QColor &color, int width, const GaugeArc &arc)
{
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setOpacity(1.0);
    painter->drawArc(rectangle, arc.startAngle, arc.spanAngle);
}
