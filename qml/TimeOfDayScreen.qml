import QtQuick 2.7
import "Modules"

// A time of day, or the time left until a moment, on two barrels: hours 00
// to 23 and minutes in tens. The focus starts on the hours; select moves it
// to the minutes, and there writes the time and leaves with a confirmation.
// Back on the minutes returns to the hours, on the hours leaves without
// writing. The page has no menu handler: the menu button is not available.
Rectangle {
    id: page

    property QtObject localDataModel: null
    // 0 the hour barrel, 1 the minute barrel.
    property int focusIndex: 0

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    function twoDigits(count, factor) {
        var entries = []
        for (var i = 0; i < count; ++i) {
            var n = i * factor
            entries.push(n < 10 ? "0" + n : String(n))
        }
        return entries
    }

    Item {
        id: barrelArea
        objectName: "barrelArea"
        anchors.top: parent.top
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right

        Row {
            id: barrels
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.timeBarrelSpacing

            // One row above the current one and one below it, in every
            // language: a description of two lines leaves room for that too.
            BarrelView {
                id: hourBarrel
                objectName: "hourBarrel"
                width: Style.timeBarrelWidth
                height: parent.height
                rowsAround: 1
                menuModel: page.twoDigits(24, 1)
                inFocus: page.focusIndex === 0
                onMoved: page.emitDialEvent({ "makeClick": true })
            }

            BarrelView {
                id: minuteBarrel
                objectName: "minuteBarrel"
                width: Style.timeBarrelWidth
                height: parent.height
                rowsAround: 1
                menuModel: page.twoDigits(6, 10)
                inFocus: page.focusIndex === 1
                onMoved: page.emitDialEvent({ "makeClick": true })
            }
        }

        // Each heading stands right over the top row of its wheel.
        Row {
            id: headings
            x: barrels.x
            y: Math.max(0, barrels.y + hourBarrel.shownTop - height)
            spacing: Style.timeBarrelSpacing

            Text {
                objectName: "hourHeading"
                width: Style.timeBarrelWidth
                horizontalAlignment: Text.AlignHCenter
                color: Style.activeMenuTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize * Style.timeOfDayHeadingScale
                //% "Hour"
                text: Helpers.translated("HOUR", "Hour")
            }

            Text {
                objectName: "minuteHeading"
                width: Style.timeBarrelWidth
                horizontalAlignment: Text.AlignHCenter
                color: Style.activeMenuTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize * Style.timeOfDayHeadingScale
                //% "Minute"
                text: Helpers.translated("MINUTE", "Minute")
            }
        }

        // The centre row, marked above and below.
        Rectangle {
            objectName: "centreLineAbove"
            x: barrels.x
            y: barrels.y + hourBarrel.highlightBegin - height
            width: barrels.width
            height: Style.centreLineHeight
            color: Style.centreLineColor
        }

        Rectangle {
            objectName: "centreLineBelow"
            x: barrels.x
            y: barrels.y + hourBarrel.highlightBegin + Style.menuRowHeight
            width: barrels.width
            height: Style.centreLineHeight
            color: Style.centreLineColor
        }
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.localDataModel ? Helpers.us(page.localDataModel.description) : ""
        symbolicName: page.localDataModel ? Helpers.us(page.localDataModel.indexText) : ""
    }

    Connections {
        target: page.localDataModel
        function onHourChanged() {
            page.followModel()
        }
        function onMinuteChanged() {
            page.followModel()
        }
    }

    Component.onCompleted: {
        placeBarrels()
        followModel()
    }

    function placeBarrels() {
        hourBarrel.calculateHighlightPosition()
        minuteBarrel.calculateHighlightPosition()
    }

    function followModel() {
        hourBarrel.setCurrentIndex(localDataModel ? localDataModel.hour : 0)
        minuteBarrel.setCurrentIndex(localDataModel ? Math.floor(localDataModel.minute / 10) : 0)
    }

    function focusedBarrel() {
        return focusIndex === 0 ? hourBarrel : minuteBarrel
    }

    function buttonUpPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            focusedBarrel().decrementCurrentIndex()
    }

    function buttonDownPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            focusedBarrel().incrementCurrentIndex()
    }

    function buttonSelectPressed(pressType) {
        if (focusIndex === 0) {
            focusIndex = 1
            return
        }
        if (localDataModel)
            localDataModel.setNewTimeOfDay(hourBarrel.currentIndex, minuteBarrel.currentIndex * 10)
        navigationManager.confirmAndExit()
    }

    function buttonBackPressed(pressType) {
        if (focusIndex === 1) {
            focusIndex = 0
            return
        }
        navigationManager.goBack()
    }

    function detachModel() {
        localDataModel = null
    }
}
