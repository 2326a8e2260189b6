#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// An arc of a painted gauge in the painter's convention: angles in sixteenths
// of a degree, 0 at three o'clock, positive counter-clockwise.
struct GaugeArc
{
    int startAngle = 0;
    int spanAngle = 0;

    bool operator==(const GaugeArc &other) const
    {
        return startAngle == other.startAngle && spanAngle == other.spanAngle;
    }
};

// Draws the arc on the rectangle with a solid pen of the colour and width,
// square caps and bevel joins, fully opaque.
void drawGaugeArc(QPainter *painter, const QRectF &rectangle, const QColor &color, int width, const GaugeArc &arc);
