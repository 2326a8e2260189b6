#pragma once

#include <QColor>
#include <QPolygonF>
#include <QQuickPaintedItem>

// A filled triangle pointing up, over the whole item: the error mark of the
// cascade overview, a pointer under an icon carousel. QML type "Triangle"
// (import Triangle 1.0).
class Triangle : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit Triangle(QQuickItem *parent = nullptr);

    // The corners drawn in the area: lower left, apex at the middle of the
    // top edge (an integer half of the width), lower right.
    static QPolygonF corners(const QRect &area);

    QColor color() const { return m_color; }

    // Schedules a repaint of the whole item.
    Q_INVOKABLE void repaint();
    void paint(QPainter *painter) override;

signals:
    void colorChanged(const QColor &color);

public slots:
    void setColor(const QColor &color);

private:
    QColor m_color{QStringLiteral("#FFFFFF")};
};
