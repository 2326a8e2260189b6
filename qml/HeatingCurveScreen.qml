import QtQuick 2.7
import HeatingCurve 1.0
import "Modules"

// The heating curve of a zone: slope, maximum flow temperature and base
// beside the graph, and a reading cursor. Browsing, the dial moves the
// highlight over the four; select edits the highlighted one on the graph
// (the dial changes it, select writes it and goes back to browsing; the
// cursor is only looked at, never written). Back and menu leave without
// writing, in every mode.
Rectangle {
    id: page

    property QtObject localDataModel: null

    // Items and modes: what is highlighted, and what the dial edits.
    readonly property int slopeItem: 0
    readonly property int maxItem: 1
    readonly property int baseItem: 2
    readonly property int readingItem: 3
    readonly property int browsing: 4
    property int focusItem: browsing
    property int highlightItem: slopeItem
    property int fontSize: Style.menuTextSize * 0.7

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    Rectangle {
        id: frame
        x: 15
        // 80 from the top where the page is that high; else as high as fits
        // with the outdoor axis title below it still on the page.
        y: Math.max(0, Math.min(80, page.height - height - page.fontSize * 1.5))
        width: page.width * 0.75
        height: Math.min(220, page.height - page.fontSize * 1.5)
        color: Style.backgroundColor

        HeatingCurve {
            id: graph
            objectName: "heatingCurve"
            anchors.fill: parent
            maxTemp: page.localDataModel ? page.localDataModel.maxTemp : 0
            minTemp: page.localDataModel ? page.localDataModel.minTemp : 0
            slope: page.localDataModel ? page.localDataModel.slope : 0
            fontSize: Style.menuTextSize
            backgroundColor: Style.backgroundColor
            highlightColor: Style.heatingCurveHighlightColor
            lineColor: Style.heatingCurveLineColor
            selectedColor: Style.defaultColor
            axisColor: Style.defaultColor
            highlightSlope: page.highlightItem === page.slopeItem
            highlightMaxTemp: page.highlightItem === page.maxItem
            highlightMinTemp: page.highlightItem === page.baseItem
            highlightReading: page.highlightItem === page.readingItem
            selected: page.focusItem !== page.browsing
        }
    }

    Text {
        objectName: "flowAxisTitle"
        // Turned upright, it stands left of the frame, clear of the legend.
        x: frame.x - height
        y: frame.y + 0.85 * frame.height
        width: frame.height * 0.85
        rotation: 270
        transformOrigin: Item.TopLeft
        elide: Text.ElideRight
        color: Style.defaultColor
        font.family: Style.defaultFont
        font.pixelSize: page.fontSize
        //% "Flow temperature"
        text: Helpers.translated("TEMPERATURE_CIRCUIT", "Flow temperature")
    }

    Text {
        objectName: "outdoorAxisTitle"
        x: frame.x + 150
        y: frame.y + frame.height - 3
        width: frame.width - 150
        elide: Text.ElideRight
        color: Style.defaultColor
        font.family: Style.defaultFont
        font.pixelSize: page.fontSize
        //% "Outdoor temperature"
        text: Helpers.translated("TEMPERATURE_OUTSIDE", "Outdoor temperature")
    }

    Component.onCompleted: forceActiveFocus()

    function click() {
        emitDialEvent({ "makeClick": true })
    }

    // The slope goes in whole tenths, so that its limits are met exactly.
    function tenths(value) {
        return Math.round(value * 10)
    }

    // One step towards the start (up) or the end (down) of what the mode
    // moves; false when the limit refuses it.
    function stepUp() {
        var model = localDataModel
        switch (focusItem) {
        case browsing:
            if (highlightItem <= slopeItem)
                return false
            highlightItem -= 1
            return true
        case slopeItem:
            if (!model || tenths(graph.slope) <= tenths(model.slopeMin))
                return false
            graph.slope = (tenths(graph.slope) - 1) / 10
            return true
        case maxItem:
            if (!model || graph.maxTemp <= graph.minTemp || graph.maxTemp <= model.maxTempMin)
                return false
            graph.maxTemp = graph.maxTemp - 1
            return true
        case baseItem:
            if (!model || graph.minTemp <= model.minTempMin)
                return false
            graph.minTemp = graph.minTemp - 1
            return true
        case readingItem:
            if (graph.readTemp >= 20)
                return false
            graph.readTemp = graph.readTemp + 1
            return true
        }
        return false
    }

    function stepDown() {
        var model = localDataModel
        switch (focusItem) {
        case browsing:
            if (highlightItem >= readingItem)
                return false
            highlightItem += 1
            return true
        case slopeItem:
            if (!model || tenths(graph.slope) >= tenths(model.slopeMax))
                return false
            graph.slope = (tenths(graph.slope) + 1) / 10
            return true
        case maxItem:
            if (!model || graph.maxTemp >= model.maxTempMax)
                return false
            graph.maxTemp = graph.maxTemp + 1
            return true
        case baseItem:
            if (!model || graph.minTemp >= graph.maxTemp || graph.minTemp >= model.minTempMax)
                return false
            graph.minTemp = graph.minTemp + 1
            return true
        case readingItem:
            if (graph.readTemp <= -60 || graph.readTemp <= graph.minDisplayOutsideTemp)
                return false
            graph.readTemp = graph.readTemp - 1
            return true
        }
        return false
    }

    function buttonUpPressed(pressType, count) {
        for (var i = 0; i < count; ++i) {
            if (stepUp())
                click()
        }
    }

    function buttonDownPressed(pressType, count) {
        for (var i = 0; i < count; ++i) {
            if (stepDown())
                click()
        }
    }

    function buttonSelectPressed(pressType) {
        if (focusItem === browsing) {
            focusItem = highlightItem
            return
        }
        if (localDataModel) {
            if (focusItem === slopeItem)
                localDataModel.setCurrentSlope(graph.slope)
            else if (focusItem === maxItem)
                localDataModel.setCurrentMaxTemp(graph.maxTemp)
            else if (focusItem === baseItem)
                localDataModel.setCurrentMinTemp(graph.minTemp)
        }
        focusItem = browsing
    }

    function buttonBackPressed(pressType) {
        navigationManager.goBack()
    }

    function buttonMenuPressed(pressType) {
        navigationManager.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
