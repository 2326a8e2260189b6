import QtQuick 2.7
import "Modules"

// A date and time on five barrels: year (2010 to 2099), month, day (as many
// as the month has), hour and minute. The focus starts on the year and moves
// on with select; choosing the month fits the day list to it. Select on the
// minute writes the date and time and leaves with a confirmation. Back moves
// the focus one barrel back, and on the year leaves without writing; menu
// leaves too.
Rectangle {
    id: page

    property QtObject localDataModel: null
    // 0 year, 1 month, 2 day, 3 hour, 4 minute.
    property int focusIndex: 0
    property var days: page.numbers(1, 31)
    // The year's column, once the repeater made it: the lines that frame the
    // centre row follow its wheel wherever the wheel is laid out.
    property Item yearColumn: null
    readonly property real centreRowTop: yearColumn ? columns.y + yearColumn.y + yearColumn.barrel.y
                                                      + yearColumn.barrel.highlightBegin : 0

    readonly property int firstYear: 2010
    readonly property int lastYear: 2099

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    // Texts from..to, with two digits at least.
    function numbers(from, to) {
        var entries = []
        for (var n = from; n <= to; ++n)
            entries.push(n < 10 ? "0" + n : String(n))
        return entries
    }

    function daysInMonth(year, month) {
        return new Date(year, month, 0).getDate()
    }

    Item {
        id: barrelArea
        objectName: "barrelArea"
        anchors.top: parent.top
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right

        Row {
            id: columns
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.timeBarrelSpacing

            Repeater {
                id: barrelColumns
                onItemAdded: {
                    if (index === 0)
                        page.yearColumn = item
                }
                model: [
                    //% "Year"
                    { "id": "YEAR", "text": "Year", "width": Style.yearBarrelWidth },
                    //% "Month"
                    { "id": "MONTH", "text": "Month", "width": Style.timeBarrelWidth },
                    //% "Day"
                    { "id": "DAY", "text": "Day", "width": Style.timeBarrelWidth },
                    //% "Hour"
                    { "id": "HOUR", "text": "Hour", "width": Style.timeBarrelWidth },
                    //% "Minute"
                    { "id": "MINUTE", "text": "Minute", "width": Style.timeBarrelWidth }
                ]

                Column {
                    property alias barrel: wheel

                    // The date and the time stand a little apart.
                    width: modelData.width + (index === 2 ? Style.dateTimeGap : 0)
                    height: columns.height

                    Text {
                        id: heading
                        objectName: "heading" + index
                        width: modelData.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Style.activeMenuTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.menuTextSize * Style.barrelHeadingScale
                        text: Helpers.translated(modelData.id, modelData.text)
                    }

                    BarrelView {
                        id: wheel
                        objectName: ["yearBarrel", "monthBarrel", "dayBarrel", "hourBarrel", "minuteBarrel"][index]
                        width: modelData.width
                        height: parent.height - heading.height
                        rowHeight: Style.dateBarrelRowHeight
                        menuModel: index === 0 ? page.numbers(page.firstYear, page.lastYear)
                                               : index === 1 ? page.numbers(1, 12)
                                               : index === 2 ? page.days
                                               : index === 3 ? page.numbers(0, 23) : page.numbers(0, 59)
                        inFocus: page.focusIndex === index
                        onMoved: page.emitDialEvent({ "makeClick": true })
                    }
                }
            }
        }

        // The centre row, marked above and below.
        Rectangle {
            objectName: "centreLineAbove"
            x: columns.x
            y: page.centreRowTop - height
            width: columns.width
            height: Style.centreLineHeight
            color: Style.centreLineColor
        }

        Rectangle {
            objectName: "centreLineBelow"
            x: columns.x
            y: page.centreRowTop + Style.dateBarrelRowHeight
            width: columns.width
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
        function onTimestampChanged() {
            page.followModel()
        }
    }

    Component.onCompleted: {
        for (var k = 0; k < 5; ++k)
            barrel(k).calculateHighlightPosition()
        followModel()
    }

    function barrel(k) {
        var column = barrelColumns.itemAt(k)
        return column ? column.barrel : null
    }


    // The barrels go to the model's date and time, or to the present moment
    // while the model has none (also for a date outside the year list).
    function followModel() {
        var start = localDataModel ? localDataModel.timestamp : undefined
        if (!start || isNaN(start.getTime()))
            start = new Date()
        var year = start.getFullYear()
        // A year before the list (an appliance's clock never set) starts
        // on 2016.
        var yearIndex = year === 2009 ? 6 : year - firstYear
        if (yearIndex < 0 || yearIndex > lastYear - firstYear) {
            start = new Date()
            year = start.getFullYear()
            yearIndex = year - firstYear
        }
        var month = start.getMonth() + 1
        days = numbers(1, daysInMonth(year, month))
        barrel(0).setCurrentIndex(yearIndex)
        barrel(1).setCurrentIndex(month - 1)
        barrel(2).setCurrentIndex(start.getDate() - 1)
        barrel(3).setCurrentIndex(start.getHours())
        barrel(4).setCurrentIndex(start.getMinutes())
    }

    // The day list fits the chosen month; the day stays where it still
    // exists, else it goes to the month's last.
    function fitDays() {
        var day = barrel(2).currentIndex
        days = numbers(1, daysInMonth(firstYear + barrel(0).currentIndex, barrel(1).currentIndex + 1))
        barrel(2).setCurrentIndex(Math.min(day, days.length - 1))
    }

    function buttonUpPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            barrel(focusIndex).decrementCurrentIndex()
    }

    function buttonDownPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            barrel(focusIndex).incrementCurrentIndex()
    }

    function buttonSelectPressed(pressType) {
        if (focusIndex === 1)
            fitDays()
        if (focusIndex < 4) {
            ++focusIndex
            return
        }
        if (localDataModel)
            localDataModel.setNewTimestamp({
                                               "year": barrel(0).currentIndex,
                                               "month": barrel(1).currentIndex,
                                               "day": barrel(2).currentIndex,
                                               "hour": barrel(3).currentIndex,
                                               "minute": barrel(4).currentIndex
                                           })
        navigationManager.confirmAndExit()
    }

    function buttonBackPressed(pressType) {
        if (focusIndex > 0) {
            --focusIndex
            return
        }
        navigationManager.goBack()
    }

    function buttonMenuPressed(pressType) {
        navigationManager.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
