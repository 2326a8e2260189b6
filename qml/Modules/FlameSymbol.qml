import QtQuick 2.5

// A flame: an outer flame in outsideColor over the item's height, and an
// inner one of half its size in insideColor, centred and resting on the
// outer flame's bottom with a margin of an eighth of its own size.
Item {
    id: flame

    property color outsideColor: "#d21033"
    property color insideColor: "#ffffff"

    implicitWidth: height * 0.7

    Canvas {
        id: canvas
        objectName: "flameCanvas"
        anchors.fill: parent

        // A flame in the box (x, y, w, h): a rounded bottom, a tip at the
        // top, a small lick at the left.
        function flamePath(context, x, y, w, h) {
            context.beginPath()
            context.moveTo(x + 0.5 * w, y)
            context.bezierCurveTo(x + 1.1 * w, y + 0.35 * h, x + 1.05 * w, y + 0.75 * h, x + 0.75 * w, y + 0.93 * h)
            context.bezierCurveTo(x + 0.6 * w, y + 1.02 * h, x + 0.4 * w, y + 1.02 * h, x + 0.25 * w, y + 0.93 * h)
            context.bezierCurveTo(x - 0.05 * w, y + 0.75 * h, x, y + 0.45 * h, x + 0.2 * w, y + 0.3 * h)
            context.bezierCurveTo(x + 0.2 * w, y + 0.45 * h, x + 0.3 * w, y + 0.55 * h, x + 0.4 * w, y + 0.58 * h)
            context.bezierCurveTo(x + 0.45 * w, y + 0.4 * h, x + 0.5 * w, y + 0.2 * h, x + 0.5 * w, y)
            context.closePath()
            context.fill()
        }

        onPaint: {
            var context = getContext("2d")
            context.reset()
            var w = width
            var h = height
            context.fillStyle = flame.outsideColor
            flamePath(context, 0, 0, w, h)
            var innerWidth = w / 2
            var innerHeight = h / 2
            context.fillStyle = flame.insideColor
            flamePath(context, (w - innerWidth) / 2, h - innerHeight - innerHeight / 8, innerWidth, innerHeight)
        }
    }

    onOutsideColorChanged: canvas.requestPaint()
    onInsideColorChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
}
