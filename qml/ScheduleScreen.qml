import QtQuick 2.7
import "Modules"

// One day of a weekly schedule. The page owns the dialogue: which part has
// the buttons, the values of the switch point being edited, the limits of
// time (10-minute steps, wrapping round midnight) and temperature (10 to 35 in
// steps of 0.5), the six switch points a day holds and the days to copy to.
// The model loads, writes and reports. Down moves forward (next day, next
// entry, later time, higher value), up backward.
Rectangle {
    id: page

    property QtObject localDataModel: null

    // What takes the buttons.
    readonly property int selectSchedule: 0
    readonly property int mainMenu: 1
    readonly property int copyDay: 2
    readonly property int editEntry: 3
    // The element of the main view.
    readonly property int selectDay: 1
    readonly property int selectEntry: 2
    readonly property int selectAddActivity: 3
    readonly property int selectCopyDay: 4
    readonly property int selectSetActivitySetpoints: 5
    // The field of the edit pop-up.
    readonly property int setTime: 1
    readonly property int setActivity: 2
    readonly property int setTemperature: 3

    readonly property int noActivity: -1
    readonly property int maxNumberOfSwitches: 6
    readonly property real noTemperature: -100

    property int focusItem: selectSchedule
    property int mainFocusItem: selectDay
    property int editEntryFocusItem: setTime
    property int liveHour: 6
    property int liveMinute: 0
    property int liveActivity: 0
    property real liveTemperature: 20.0
    property bool liveActivityFlag: false
    property string liveTime: ""
    property string liveActivityName: ""
    property string liveActivityTemperature: ""
    property var localActivityNames: []
    // The schedule in use, marked in the choice; -1 for none of them.
    readonly property int followedSchedule: localDataModel && !Helpers.u(localDataModel.followedSchedule)
                                            ? localDataModel.followedSchedule : -1
    readonly property int localNumberOfSchedules: localDataModel && !Helpers.u(localDataModel.numberOfSchedules)
                                                  ? localDataModel.numberOfSchedules : -1
    property int sourceNumber: 0
    property string sourceName: ""
    property string noScheduleText: ""
    property int entryCursor: 0
    property int copyCursor: 0
    property bool modelLoaded: false

    readonly property var entries: localDataModel && localDataModel.scheduleList ? localDataModel.scheduleList : []
    readonly property var temperatures: localDataModel && localDataModel.activityTemperatures
                                        ? localDataModel.activityTemperatures : []
    readonly property bool showsTemperatures: temperatures.length > 0
    readonly property bool setpointsOffered: localDataModel ? localDataModel.setpointsAvailable === true : false

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    // A translated text, or its English default while no translation has it.
    function tr(id, englishText) {
        var text = qsTrId(id)
        return text === id ? englishText : text
    }

    function click() {
        emitDialEvent({ "makeClick": true })
    }

    function notify(text) {
        if (localDataModel)
            localDataModel.showNotification(text)
    }

    function dayNames() {
        return [tr("WEEKDAY_MONDAY", "Monday"), tr("WEEKDAY_TUESDAY", "Tuesday"),
                tr("WEEKDAY_WEDNESDAY", "Wednesday"), tr("WEEKDAY_THURSDAY", "Thursday"),
                tr("WEEKDAY_FRIDAY", "Friday"), tr("WEEKDAY_SATURDAY", "Saturday"),
                tr("WEEKDAY_SUNDAY", "Sunday")]
    }

    function loadModel() {
        updateActivityNames()
        if (!modelLoaded) {
            entryCursor = 0
            modelLoaded = true
        }
        var selected = localDataModel && !Helpers.u(localDataModel.selectedSchedule)
                ? localDataModel.selectedSchedule : -1
        if (selected <= -1 && localNumberOfSchedules !== 1) {
            focusItem = selectSchedule
        } else {
            focusItem = mainMenu
            mainFocusItem = selectDay
        }
    }

    function updateActivityNames() {
        var names = localDataModel && localDataModel.activityNames ? localDataModel.activityNames : []
        var list = []
        for (var i = 0; i < names.length; ++i)
            list.push(names[i])
        list.push(tr("DELETE", "Delete"))
        localActivityNames = list
    }

    onLocalNumberOfSchedulesChanged: {
        if (localNumberOfSchedules === 1 && focusItem === selectSchedule) {
            loadModel()
            focusItem = mainMenu
            mainFocusItem = selectDay
        }
    }

    Connections {
        target: page.localDataModel
        function onScheduleListChanged() {
            page.updateListVisibility()
        }
        function onActivityNamesChanged() {
            page.updateActivityNames()
        }
    }

    // Text helpers.
    function getTimeText(hour, minute) {
        return minute > 0 ? hour + ":" + minute : hour + ":00"
    }

    function getActivity(number) {
        if (number === noActivity || localActivityNames.length <= 1)
            return "..."
        if (number < 0 || number >= localActivityNames.length)
            return "---"
        return localActivityNames[number]
    }

    function getTemperature(value) {
        if (value <= noTemperature || isNaN(value))
            return "--"
        return value.toFixed(1) + " \u00b0C"
    }

    function temperatureOf(activity) {
        if (activity >= 0 && activity < temperatures.length) {
            var value = Number(temperatures[activity])
            return isNaN(value) ? noTemperature : value
        }
        return noTemperature
    }

    function checkTimeSlotIsFree(hour, minute, index) {
        for (var i = 0; i < entries.length; ++i) {
            if (i !== index && entries[i] && entries[i].hour === hour && entries[i].minute === minute)
                return false
        }
        return true
    }

    function showLiveValues() {
        liveTime = getTimeText(liveHour, liveMinute)
        liveActivityName = getActivity(liveActivity)
        liveActivityTemperature = getTemperature(liveTemperature)
    }

    function takeLiveValues() {
        if (entries.length === 0)
            return
        var entry = entries[Math.max(0, Math.min(entryCursor, entries.length - 1))]
        if (!entry)
            return
        liveMinute = entry.minute
        liveHour = entry.hour
        liveActivity = entry.activityNumber
        liveTemperature = isNaN(entry.value) ? noTemperature : entry.value
        showLiveValues()
    }

    // The entry list and the texts in its place.
    function updateListVisibility() {
        var shown = entries.length > 0
        if (shown !== entryList.visible || !shown) {
            entryList.visible = shown
            startLoadingTexts()
        }
        if (shown)
            entryList.showIndex(Math.min(entryCursor, entries.length - 1))
    }

    function hideEntryList() {
        entryList.visible = false
        startLoadingTexts()
    }

    function startLoadingTexts() {
        noScheduleText = ""
        loadingTimer.restart()
        emptyTimer.restart()
    }

    Timer {
        id: loadingTimer
        interval: 500
        onTriggered: page.noScheduleText = page.tr("SCHEDULE_LOADING", "Loading schedule")
    }

    Timer {
        id: emptyTimer
        interval: 2000
        onTriggered: page.noScheduleText = page.tr("NO_SCHEDULED_TIMES", "No scheduled times")
    }

    // The edit pop-up.
    function openEditor() {
        focusItem = editEntry
        editEntryFocusItem = setTime
        takeLiveValues()
    }

    function closeEditor() {
        editEntryFocusItem = setTime
        focusItem = mainMenu
        liveActivityFlag = false
    }

    function goToNextEditEntryField() {
        var entry = entries[entryCursor]
        var last = entry && entry.userEditable ? setTemperature : setActivity
        if (editEntryFocusItem < last) {
            editEntryFocusItem = editEntryFocusItem + 1
            click()
        } else {
            closeEditor()
        }
    }

    function stepTime(forward) {
        if (forward) {
            liveMinute += 10
            if (liveMinute >= 60) {
                liveMinute = 0
                liveHour += 1
                if (liveHour >= 24)
                    liveHour = 0
            }
        } else {
            liveMinute -= 10
            if (liveMinute < 0) {
                liveMinute = 50
                liveHour -= 1
                if (liveHour < 0)
                    liveHour = 23
            }
        }
        showLiveValues()
        click()
    }

    function stepActivity(forward) {
        if (forward ? liveActivity >= localActivityNames.length - 1 : liveActivity <= 0)
            return
        liveActivity += forward ? 1 : -1
        click()
        liveTemperature = temperatureOf(liveActivity)
        showLiveValues()
    }

    function stepTemperature(forward) {
        var value = liveTemperature + (forward ? 0.5 : -0.5)
        if (value >= 10 && value <= 35)
            click()
        liveTemperature = Math.max(10, Math.min(35, value))
        showLiveValues()
    }

    // The copy list.
    function startCopy() {
        var day = daySelector.getCurrentIndex()
        for (var i = 0; i < 7; ++i) {
            copyModel.setProperty(i, "selected", false)
            copyModel.setProperty(i, "source", i === day)
        }
        sourceNumber = day
        sourceName = dayNames()[day]
        copyCursor = day === 0 ? 1 : 0
        copyList.showIndex(copyCursor)
        focusItem = copyDay
    }

    function moveCopyCursor(forward) {
        var to = copyCursor
        if (forward) {
            if (to >= 7)
                return
            to += 1
            if (to === sourceNumber)
                to += 1
        } else {
            if (sourceNumber === 0 && to === 1)
                return
            if (to <= 0)
                return
            to -= 1
            if (to === sourceNumber)
                to -= 1
            if (to < 0)
                return
        }
        copyCursor = to
        copyList.showIndex(to)
        click()
    }

    function selectInCopyList() {
        if (copyCursor === sourceNumber)
            return
        if (copyCursor < 7) {
            copyModel.setProperty(copyCursor, "selected", !copyModel.get(copyCursor).selected)
            moveCopyCursor(true)
            return
        }
        for (var i = 0; i < 7; ++i) {
            if (copyModel.get(i).selected && localDataModel)
                localDataModel.copyScheduleToDays(i)
        }
        focusItem = mainMenu
        mainFocusItem = selectDay
    }

    // The buttons.
    function buttonDownPressed(pressType, count) {
        stepForward(true)
    }

    function buttonUpPressed(pressType, count) {
        stepForward(false)
    }

    function stepForward(forward) {
        if (focusItem === selectSchedule) {
            if (forward ? choiceList.incrementCurrentIndex(1) : choiceList.decrementCurrentIndex(1))
                click()
        } else if (focusItem === copyDay) {
            moveCopyCursor(forward)
        } else if (focusItem === editEntry) {
            if (editEntryFocusItem === setTime)
                stepTime(forward)
            else if (editEntryFocusItem === setActivity)
                stepActivity(forward)
            else
                stepTemperature(forward)
        } else if (forward) {
            mainForward()
        } else {
            mainBackward()
        }
    }

    function changeDay(forward) {
        if (!(forward ? daySelector.incCurrentIndex() : daySelector.decCurrentIndex()))
            return
        click()
        hideEntryList()
        if (localDataModel)
            localDataModel.selectDay(daySelector.getCurrentIndex())
    }

    function mainForward() {
        switch (mainFocusItem) {
        case selectDay:
            changeDay(true)
            break
        case selectEntry:
            if (entryList.incrementCurrentIndex(1)) {
                entryCursor = entryList.getCurrentIndex()
            } else {
                mainFocusItem = selectAddActivity
            }
            click()
            break
        case selectAddActivity:
            mainFocusItem = selectCopyDay
            click()
            break
        case selectCopyDay:
            if (setpointsOffered) {
                mainFocusItem = selectSetActivitySetpoints
                click()
            }
            break
        }
    }

    function mainBackward() {
        switch (mainFocusItem) {
        case selectDay:
            changeDay(false)
            break
        case selectEntry:
            if (entryList.decrementCurrentIndex(1)) {
                entryCursor = entryList.getCurrentIndex()
                click()
            }
            break
        case selectAddActivity:
            if (entries.length > 0) {
                mainFocusItem = selectEntry
                click()
            }
            break
        case selectCopyDay:
            mainFocusItem = selectAddActivity
            click()
            break
        case selectSetActivitySetpoints:
            mainFocusItem = selectCopyDay
            click()
            break
        }
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (focusItem === selectSchedule) {
            localDataModel.selectSchedule(choiceList.getCurrentIndex())
            loadModel()
            focusItem = mainMenu
            mainFocusItem = selectDay
        } else if (focusItem === copyDay) {
            selectInCopyList()
        } else if (focusItem === editEntry) {
            selectInEditor()
        } else {
            selectInMain()
        }
    }

    function selectInMain() {
        switch (mainFocusItem) {
        case selectDay:
            mainFocusItem = entries.length > 0 ? selectEntry : selectAddActivity
            break
        case selectEntry:
            openEditor()
            break
        case selectAddActivity:
            if (entries.length < maxNumberOfSwitches) {
                var index = localDataModel.addScheduleEntry()
                if (index < 0)
                    return
                entryCursor = index
                entryList.showIndex(index)
                liveActivityFlag = true
                mainFocusItem = selectEntry
                openEditor()
            } else {
                notify(tr("SCHEDUlE_MAX_SCHEDULE_POINTS_REACHED", "Reached maximum schedule points"))
            }
            break
        case selectCopyDay:
            startCopy()
            break
        case selectSetActivitySetpoints:
            localDataModel.changeActivitySetpoints()
            break
        }
    }

    function selectInEditor() {
        if (editEntryFocusItem === setTime) {
            if (!checkTimeSlotIsFree(liveHour, liveMinute, entryCursor)) {
                notify(tr("SCHEDULE_SELECT_DIFFERENT_TIME", "Select a different time, please"))
                return
            }
            var index = localDataModel.setScheduleEntryTime(entryCursor, liveHour, liveMinute)
            if (index >= 0) {
                entryCursor = index
                entryList.showIndex(index)
            }
            goToNextEditEntryField()
        } else if (editEntryFocusItem === setActivity) {
            if (liveActivity === localActivityNames.length - 1) {
                localDataModel.deleteScheduleEntry(entryCursor)
                closeEditor()
                if (entries.length === 0) {
                    mainFocusItem = selectAddActivity
                } else {
                    mainFocusItem = selectEntry
                    entryCursor = 0
                    entryList.showIndex(0)
                }
            } else {
                localDataModel.setScheduleEntryActivity(entryCursor, liveActivity)
                goToNextEditEntryField()
            }
        } else {
            localDataModel.setScheduleEntryTemperature(entryCursor, liveTemperature)
            goToNextEditEntryField()
        }
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (focusItem === selectSchedule) {
            localDataModel.goBack()
        } else if (focusItem === copyDay) {
            focusItem = mainMenu
        } else if (focusItem === editEntry) {
            if (liveActivityFlag) {
                localDataModel.deleteScheduleEntry(entryCursor)
                if (entries.length === 0)
                    mainFocusItem = selectAddActivity
                else
                    entryCursor = Math.min(entryCursor, entries.length - 1)
            }
            closeEditor()
        } else if (mainFocusItem === selectDay) {
            if (localNumberOfSchedules === 1)
                localDataModel.goBack()
            else
                focusItem = selectSchedule
        } else {
            mainFocusItem = selectDay
        }
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }

    function detachModel() {
        loadingTimer.stop()
        emptyTimer.stop()
        localDataModel = null
    }

    // The main view.
    HorizontalRotatingMenu {
        id: daySelector
        objectName: "daySelector"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.menuRowHeight
        model: page.dayNames()

        Rectangle {
            anchors.fill: parent
            z: -1
            color: Style.menuRowHighlightColor
            visible: page.focusItem === page.mainMenu && page.mainFocusItem === page.selectDay
        }
    }

    Item {
        id: listArea
        anchors.top: daySelector.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.height / 2

        VX7ListView {
            id: entryList
            objectName: "entryList"
            anchors.fill: parent
            visible: false
            model: page.entries
            // The page says "No scheduled times" itself.
            emptyText: ""
            view.highlight: Rectangle {
                color: Style.menuRowHighlightColor
                visible: page.mainFocusItem === page.selectEntry
            }
            delegate: Item {
                id: row
                objectName: "row" + index
                readonly property bool current: ListView.isCurrentItem
                                                && page.mainFocusItem === page.selectEntry
                readonly property int columns: page.showsTemperatures ? 3 : 2
                readonly property real columnWidth: (row.width - Style.rowMargin - Style.dialClearance) / columns
                width: entryList.width
                height: Style.menuRowHeight

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: Style.rowMargin
                    Text {
                        objectName: "time"
                        width: row.columnWidth
                        height: row.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData ? page.getTimeText(modelData.hour, modelData.minute) : ""
                        color: row.current ? Style.highlightedTextColor : Style.normalTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.menuValueTextSize
                    }
                    Text {
                        objectName: "activity"
                        width: row.columnWidth
                        height: row.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: modelData ? Helpers.us(modelData.activityName) : ""
                        color: row.current ? Style.highlightedTextColor : Style.normalTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.menuValueTextSize
                    }
                    Text {
                        objectName: "temperature"
                        visible: page.showsTemperatures
                        width: row.columnWidth
                        height: row.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData ? Helpers.us(modelData.valueString) : ""
                        color: row.current ? Style.highlightedValueTextColor : Style.valueTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.menuValueTextSize
                    }
                }
            }
        }

        Text {
            objectName: "noScheduleText"
            anchors.centerIn: parent
            visible: !entryList.visible
            text: page.noScheduleText
            color: Style.readOnlyTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.pageTextSize
        }
    }

    // The actions below the entries, whole rows like every list; when they
    // do not all fit, the one with the focus is scrolled into view.
    Item {
        id: actionArea
        objectName: "actionArea"
        readonly property int rowsShown: Math.max(1, Math.floor(height / Style.menuRowHeight))
        // The actions offered: the activities' temperatures, the last one,
        // only where the day has them.
        readonly property int actions: page.showsTemperatures ? 3 : 2
        // The focused action's place among the shown ones.
        readonly property int focusedRow: page.mainFocusItem >= page.selectAddActivity
                                          ? page.mainFocusItem - page.selectAddActivity : 0
        anchors.top: listArea.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true

        Column {
            id: actionRows
            width: parent.width
            y: -Math.max(0, actionArea.focusedRow - actionArea.rowsShown + 1) * Style.menuRowHeight

            Repeater {
                model: [
                    { "name": "addRow", "focus": page.selectAddActivity,
                      "text": page.tr("SCHEDULE_ADD_TIME_AND_ACTIVITY", "Add time and Activity") },
                    { "name": "copyRow", "focus": page.selectCopyDay,
                      "text": page.tr("SCHEDULE_COPY_TO_OTHER_DAY", "Copy to other day") },
                    { "name": "setpointsRow", "focus": page.selectSetActivitySetpoints,
                      "text": page.tr("SCHEDULE_SET_ACTIVITY_TEMP", "Set activity temperatures") }
                ]
                delegate: Rectangle {
                    objectName: modelData.name
                    width: actionRows.width
                    height: Style.menuRowHeight
                    visible: index < actionArea.actions
                    color: page.focusItem === page.mainMenu && page.mainFocusItem === modelData.focus
                           ? Style.menuRowHighlightColor : "transparent"
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: Style.rowMargin
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.text
                        color: Style.normalTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.menuTextSize
                    }
                }
            }
        }

        ScrollIndicator {
            objectName: "actionScrollIndicator"
            x: Math.floor((Style.rowMargin - width) / 2)
            height: parent.height
            // The rows shown, counted (the column lays them out only when it
            // is drawn).
            contentHeight: actionArea.actions * Style.menuRowHeight
            visibleHeight: actionArea.height
            contentY: -actionRows.y
        }
    }

    // The choice of schedule.
    Rectangle {
        objectName: "scheduleChoice"
        anchors.fill: parent
        color: Style.backgroundColor
        visible: page.focusItem === page.selectSchedule

        HintBox {
            id: choiceHint
            objectName: "choiceHint"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            text: page.tr("SCHEDULE_CHOOSE_HINT", "Choose the schedule to change")
        }

        VX7ListView {
            id: choiceList
            objectName: "choiceList"
            anchors.top: choiceHint.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: choiceDescription.top
            model: [page.tr("SCHEDULE_1", "Schedule 1"), page.tr("SCHEDULE_2", "Schedule 2"),
                    page.tr("SCHEDULE_3", "Schedule 3")]
            delegate: Item {
                objectName: "choiceRow" + index
                width: choiceList.width
                height: Style.menuRowHeight

                // The mark of the schedule in use, in a column of its own.
                Text {
                    id: choiceMark
                    objectName: "choiceMark" + index
                    x: Style.rowMargin
                    width: Style.checkMarkWidth
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: index === page.followedSchedule ? "\u2713" : ""
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                }

                Text {
                    objectName: "choice" + index
                    anchors.left: choiceMark.right
                    anchors.leftMargin: Style.margin
                    anchors.right: parent.right
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                }
            }
        }

        DescriptionBox {
            id: choiceDescription
            objectName: "choiceDescription"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            description: page.followedSchedule >= 0
                         ? page.tr("SCHEDULE_FOLLOWED_DESCRIPTION", "\u2713 The schedule in use now") : ""
        }
    }

    // The days to copy to.
    ListModel {
        id: copyModel
    }

    Rectangle {
        objectName: "copyOverlay"
        anchors.fill: parent
        color: Style.backgroundColor
        visible: page.focusItem === page.copyDay

        HintBox {
            id: copyHint
            objectName: "copyHint"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            text: page.tr("SCHEDULE_COPY_FROM_TO", "Copy Schedule from %1 to:").arg(page.sourceName)
        }

        VX7ListView {
            id: copyList
            objectName: "copyList"
            anchors.top: copyHint.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            model: copyModel
            delegate: Item {
                objectName: "copyRow" + index
                readonly property color textColor: model.source ? Style.readOnlyTextColor : Style.normalTextColor
                width: copyList.width
                height: Style.menuRowHeight

                // The check mark in a column of its own, apart from the day.
                Text {
                    id: copyMark
                    objectName: "copyMark" + index
                    x: Style.rowMargin
                    width: Style.checkMarkWidth
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: model.selected ? "\u2713" : ""
                    color: parent.textColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                }

                Text {
                    objectName: "copy" + index
                    anchors.left: copyMark.right
                    anchors.leftMargin: Style.margin
                    anchors.right: parent.right
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: model.name.trim()
                    color: parent.textColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                }
            }
        }
    }

    // The edit pop-up.
    Rectangle {
        objectName: "editPopup"
        x: Style.schedulePopupX
        y: Style.schedulePopupY
        width: Style.schedulePopupWidth
        height: 3 * Style.schedulePopupRowHeight
        radius: Style.schedulePopupRadius
        color: Style.menuRowHighlightColor
        visible: page.focusItem === page.editEntry

        Text {
            id: popupTitle
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            height: Style.schedulePopupRowHeight
            verticalAlignment: Text.AlignVCenter
            text: page.tr("SCHEDULE_ENTRY_EDIT", "Edit schedule entry")
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
        }

        Row {
            anchors.top: popupTitle.bottom
            anchors.topMargin: Style.margin / 2
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.margin / 2

            Repeater {
                model: [
                    { "name": "liveTime", "field": page.setTime, "width": Style.scheduleTimeBoxWidth },
                    { "name": "liveActivityName", "field": page.setActivity, "width": Style.scheduleActivityBoxWidth },
                    { "name": "liveActivityTemperature", "field": page.setTemperature,
                      "width": Style.scheduleTemperatureBoxWidth }
                ]
                delegate: Rectangle {
                    readonly property bool focused: page.editEntryFocusItem === modelData.field
                    width: modelData.width
                    height: Style.schedulePopupRowHeight + Style.margin
                    visible: modelData.field !== page.setTemperature || page.showsTemperatures
                    color: focused ? Style.opaqueColor : "transparent"
                    border.color: Style.controlBorderColor
                    Text {
                        objectName: modelData.name
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: page[modelData.name]
                        color: parent.focused ? Style.opaqueTextColor : Style.normalTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.menuValueTextSize
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        loadModel()
        var days = dayNames()
        for (var i = 0; i < days.length; ++i)
            copyModel.append({ "name": days[i], "selected": false, "source": false })
        copyModel.append({ "name": tr("COPY_AND_FINISH", "     Copy and finish"), "selected": false, "source": false })
        updateListVisibility()
    }
}
