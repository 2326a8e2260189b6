import QtQuick 2.7
import "Modules"

// The past errors of every device, newest first: a badge coloured by the
// error's priority, its code, its short name (scrolling while the row is
// current) and its day. Select opens the details of the highlighted error
// (code, device, when and how often, description and trend log), which
// slide in over the list; there the dial moves through the trend log and
// select or back close them. A long select in the list clears the history of
// every device.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var entries: localDataModel ? localDataModel.errorEntries : []
    readonly property var trendLog: localDataModel ? localDataModel.errorTrendLogEntries : []
    property bool detailsOpen: false
    // The entry whose details are open.
    property QtObject shownEntry: null

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true
    // The details wait off the page at the right.
    clip: true

    function badgeColor(priority) {
        if (priority === 0)
            return Style.errorLockingColor
        if (priority === 3 || priority === 6)
            return Style.errorBlockingColor
        return Style.errorOtherColor
    }

    function dateText(timestamp, format) {
        return timestamp && !isNaN(timestamp.getTime()) ? Qt.formatDateTime(timestamp, format) : ""
    }

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        //% "Press and hold %1 to clear the history"
        text: Helpers.translated("ERROR_HISTORY_PRESS_AND_HOLD_TO_RESET", "Press and hold %1 to clear the history")
              .arg("\u2713")
    }

    VX7ListView {
        id: list
        objectName: "entryList"
        anchors.top: hint.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance
        model: page.entries
        onMoved: page.emitDialEvent({ "makeClick": true })
        onModelChanged: showIndex(0)
        delegate: Item {
            id: entryRow
            readonly property QtObject entry: modelData
            objectName: "row" + index
            width: ListView.view ? ListView.view.width : 0
            height: Style.menuRowHeight

            Rectangle {
                id: badge
                anchors.left: parent.left
                anchors.leftMargin: Style.rowMargin
                anchors.verticalCenter: parent.verticalCenter
                width: Style.errorBadgeSize
                height: width
                radius: width / 2
                color: page.badgeColor(entryRow.entry ? entryRow.entry.errorPriority : -1)
                Text {
                    anchors.centerIn: parent
                    color: Style.markColorOn(badge.color)
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuValueTextSize
                    font.bold: true
                    text: "!"
                }
            }
            Text {
                id: code
                objectName: "code"
                anchors.left: badge.right
                anchors.leftMargin: Style.margin
                anchors.verticalCenter: parent.verticalCenter
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                text: entryRow.entry ? Helpers.us(entryRow.entry.kvoErrorCode) : ""
            }
            MarqueeText {
                objectName: "shortName"
                anchors.left: code.right
                anchors.leftMargin: Style.margin
                anchors.right: day.left
                anchors.rightMargin: Style.margin
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Style.menuValueTextSize
                // Only the current row scrolls.
                text: entryRow.entry ? Helpers.us(entryRow.entry.shortName) : ""
                paused: !entryRow.ListView.isCurrentItem
            }
            Text {
                id: day
                objectName: "day"
                anchors.right: parent.right
                anchors.rightMargin: Style.margin
                anchors.verticalCenter: parent.verticalCenter
                width: Style.errorDateWidth
                horizontalAlignment: Text.AlignRight
                color: Style.valueTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                text: entryRow.entry ? page.dateText(entryRow.entry.timestamp, "dd/MM") : ""
            }
        }
    }

    Rectangle {
        id: details
        objectName: "details"
        width: Style.errorDetailWidth
        height: Math.min(Style.errorDetailHeight, page.height)
        y: Math.max(0, (page.height - height) / 2)
        x: page.detailsOpen ? (page.width - width) / 2 : page.width
        color: Style.secondaryColor
        radius: Style.popupRadius

        Behavior on x {
            NumberAnimation { duration: Style.overlaySlideDuration }
        }

        Column {
            id: detailHead
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Style.margin
            spacing: 2

            Row {
                spacing: Style.margin
                Rectangle {
                    id: detailBadge
                    width: Style.errorBadgeSize
                    height: width
                    radius: width / 2
                    color: page.badgeColor(page.shownEntry ? page.shownEntry.errorPriority : -1)
                    Text {
                        anchors.centerIn: parent
                        color: Style.markColorOn(detailBadge.color)
                        font.family: Style.defaultFont
                        font.pixelSize: Style.menuValueTextSize
                        font.bold: true
                        text: "!"
                    }
                }
                Text {
                    objectName: "detailCode"
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                    //% "Error code"
                    text: Helpers.translated("ERROR_CODE", "Error code") + ": "
                          + (page.shownEntry ? Helpers.us(page.shownEntry.kvoErrorCode) : "")
                }
            }
            MarqueeText {
                objectName: "detailDevice"
                width: parent.width
                font.pixelSize: Style.menuValueTextSize
                text: page.shownEntry ? Helpers.us(page.shownEntry.deviceName) : ""
                paused: !page.detailsOpen
            }
            Text {
                objectName: "detailWhen"
                width: parent.width
                elide: Text.ElideRight
                color: Style.valueTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                text: page.whenText(page.shownEntry)
            }
            Text {
                objectName: "detailDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.descriptionTextSize
                text: page.shownEntry ? Helpers.us(page.shownEntry.description) : ""
            }
        }

        VX7ListView {
            id: trendList
            objectName: "trendLog"
            anchors.top: detailHead.bottom
            anchors.topMargin: Style.margin
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Style.margin
            model: page.trendLog
            rowHeight: Style.trendLogRowHeight
            onMoved: page.emitDialEvent({ "makeClick": true })
            onModelChanged: showIndex(0)
            delegate: Item {
                objectName: "trendRow" + index
                width: ListView.view ? ListView.view.width : 0
                height: Style.trendLogRowHeight
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: Style.margin
                    anchors.verticalCenter: parent.verticalCenter
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.descriptionTextSize
                    text: modelData ? Helpers.us(modelData.name) : ""
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: Style.margin
                    anchors.verticalCenter: parent.verticalCenter
                    color: Style.valueTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.descriptionTextSize
                    text: modelData ? Helpers.us(modelData.value) : ""
                }
            }
        }
    }

    // "dd/MM/yyyy hh:mm, occurred 2 times".
    function whenText(entry) {
        if (!entry)
            return ""
        var count = entry.occurenceCount
        //% "occurred"
        var occurred = Helpers.translated("OCCURED", "occurred")
        //% "times"
        //% "time"
        var unit = count > 1 ? Helpers.translated("TIMES", "times") : Helpers.translated("TIME", "time")
        return dateText(entry.timestamp, "dd/MM/yyyy hh:mm") + ", " + occurred + " " + count + " " + unit
    }

    function openDetails() {
        shownEntry = entries[list.currentIndex]
        trendList.showIndex(0)
        detailsOpen = true
    }

    function closeDetails() {
        detailsOpen = false
        page.forceActiveFocus()
    }

    function buttonUpPressed(pressType, count) {
        if (detailsOpen)
            trendList.decrementCurrentIndex(count)
        else
            list.decrementCurrentIndex(count)
    }

    function buttonDownPressed(pressType, count) {
        if (detailsOpen)
            trendList.incrementCurrentIndex(count)
        else
            list.incrementCurrentIndex(count)
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (detailsOpen) {
            closeDetails()
        } else if (pressType === Helpers.longPress) {
            localDataModel.clearErrorHistory()
        } else if (list.count > 0 && localDataModel.populateErrorDetails(list.currentIndex)) {
            openDetails()
        }
    }

    function buttonBackPressed(pressType) {
        if (detailsOpen)
            closeDetails()
        else if (localDataModel)
            localDataModel.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
