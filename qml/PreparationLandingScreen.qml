import QtQuick 2.7
import "Modules"

// The page before a long operation of a device: the hint, what the
// operation does, the check list of what to see to first (bulleted, three
// rows high, with a scroll bar at the left when it does not fit) and how
// long it takes. The dial scrolls the check list by one entry where it does
// not fit; a long select starts the operation through the model; back goes
// back through the model.
Rectangle {
    id: page

    property QtObject localDataModel: null
    // The list does not fit while 90 % of it or less is in view.
    readonly property bool scrolls: checkList.count > 0 && checkList.visibleArea.heightRatio <= 0.9

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.localDataModel ? Helpers.us(page.localDataModel.hintText) : ""
    }

    Text {
        id: task
        objectName: "taskDescription"
        anchors.top: hint.bottom
        anchors.topMargin: Style.margin
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        anchors.right: parent.right
        anchors.rightMargin: Style.margin + Style.dialClearance
        elide: Text.ElideRight
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        text: page.localDataModel ? Helpers.us(page.localDataModel.taskDescription) : ""
    }

    Item {
        id: checkArea
        anchors.top: task.bottom
        anchors.topMargin: Style.margin
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.checkListRows * Style.menuRowHeight

        // The kit's bar, shown from 90 % in view down.
        ScrollIndicator {
            objectName: "scrollBar"
            visible: page.scrolls
            x: Style.margin / 2
            height: checkArea.height
            contentHeight: checkList.contentHeight
            visibleHeight: checkList.height
            contentY: checkList.contentY - checkList.originY
        }

        // A row takes whole lines of this height, and the view whole lines,
        // so that no row is cut at its bottom edge.
        FontMetrics {
            id: checkMetrics
            font.family: Style.defaultFont
            font.pixelSize: Style.menuValueTextSize
        }
        readonly property int lineHeight: Math.ceil(checkMetrics.lineSpacing) + Style.margin / 2

        // The current entry is the one at the top of the view.
        ListView {
            id: checkList
            objectName: "checkList"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: Math.floor(parent.height / checkArea.lineHeight) * checkArea.lineHeight
            anchors.leftMargin: Style.margin + Style.scrollBarWidth
            anchors.rightMargin: Style.margin + Style.dialClearance
            clip: true
            interactive: false
            keyNavigationEnabled: false
            highlightFollowsCurrentItem: false
            model: page.localDataModel && page.localDataModel.checkList ? page.localDataModel.checkList : []
            delegate: Text {
                objectName: "row" + index
                width: ListView.view ? ListView.view.width : 0
                height: Math.ceil(implicitHeight / checkArea.lineHeight) * checkArea.lineHeight
                leftPadding: Style.margin
                bottomPadding: Style.margin / 2
                wrapMode: Text.WordWrap
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                text: "\u2022 " + modelData
            }
        }
    }

    Rectangle {
        id: separator
        objectName: "separator"
        anchors.top: checkArea.bottom
        anchors.topMargin: Style.margin / 2
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        anchors.right: parent.right
        anchors.rightMargin: Style.margin + Style.dialClearance
        height: Style.sectionSeparatorHeight
        color: Style.separatorColor
    }

    Text {
        objectName: "leadTimeInfo"
        anchors.top: separator.bottom
        anchors.topMargin: Style.margin / 2
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        anchors.right: parent.right
        anchors.rightMargin: Style.margin + Style.dialClearance
        elide: Text.ElideRight
        color: Style.valueTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuValueTextSize
        text: page.localDataModel ? Helpers.us(page.localDataModel.leadTimeInfo) : ""
    }

    // Moves the top entry by one; at the end of the list the view stops.
    function scrollBy(step) {
        var to = checkList.currentIndex + step
        if (to < 0 || to >= checkList.count || (step > 0 && checkList.atYEnd))
            return
        checkList.currentIndex = to
        checkList.positionViewAtIndex(to, ListView.Beginning)
        emitDialEvent({ "makeClick": true })
    }

    // A handler that answers false leaves the root to say that the button
    // is not available now.
    function buttonUpPressed(pressType, count) {
        if (!scrolls)
            return false
        scrollBy(-1)
        return true
    }

    function buttonDownPressed(pressType, count) {
        if (!scrolls)
            return false
        scrollBy(1)
        return true
    }

    function buttonSelectPressed(pressType) {
        if (pressType !== Helpers.longPress || localDataModel === null)
            return false
        localDataModel.handleLongSelectPress()
        return true
    }

    function buttonBackPressed(pressType) {
        if (localDataModel)
            localDataModel.goBack()
    }

    function detachModel() {
        localDataModel = null
    }
}
