import QtQuick 2.7
import "Modules"

// The installer's datapoint search: five character barrels compose a
// symbolic name, "*" standing for any character; once the fifth is chosen the
// matching datapoints are listed (at most 30), grouped by device, and select
// opens the highlighted one. The barrel in focus offers "*" and every
// character found at its position in the symbolic names, in order; the
// barrels before it keep their lists, those after it offer "*" only.
//
// Focus 1 to 5 is a barrel, 6 the result list. Select moves the focus on;
// back moves it back (leaving the screen from the first barrel, and coming
// from the list to the fifth barrel with its choice kept); menu leaves.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property int barrelCount: 5
    readonly property int listFocus: 6
    property int focusIndex: 1
    // The characters each barrel offers.
    property var barrelLists: [["*"], ["*"], ["*"], ["*"], ["*"]]

    readonly property var symbolicNames: localDataModel ? localDataModel.availableSymbolicNames : []
    readonly property var rows: localDataModel ? localDataModel.menuItems : []
    readonly property bool listInFocus: focusIndex === listFocus
    readonly property QtObject currentRow: listInFocus && list.currentIndex >= 0 && list.currentIndex < list.count
                                           ? rows[list.currentIndex] : null

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    onSymbolicNamesChanged: rebuildBarrels()
    Component.onCompleted: rebuildBarrels()

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.hintText()
    }

    Item {
        id: barrelArea
        objectName: "barrelArea"
        anchors.top: hint.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.listInFocus ? 0 : page.height - hint.height - description.height
        visible: height > 0
        clip: true

        Behavior on height {
            NumberAnimation { duration: Style.searchSwitchMs }
        }

        Row {
            id: barrels
            anchors.horizontalCenter: parent.horizontalCenter
            height: page.height - hint.height - description.height
            spacing: Style.barrelSpacing

            Repeater {
                id: barrelRepeater
                model: page.barrelCount

                Rectangle {
                    property alias barrel: characterBarrel

                    width: Style.searchBarrelWidth
                    height: barrels.height
                    color: characterBarrel.inFocus ? Style.searchBarrelFocusColor : "transparent"

                    BarrelView {
                        id: characterBarrel
                        objectName: "characterBarrel" + index
                        anchors.fill: parent
                        menuModel: page.barrelLists[index]
                        inFocus: page.focusIndex === index + 1
                    }
                }
            }
        }

        // The centre row, marked above and below.
        Rectangle {
            objectName: "centreLineAbove"
            x: barrels.x
            y: page.barrelAt(0) ? page.barrelAt(0).highlightBegin - height : 0
            width: barrels.width
            height: Style.centreLineHeight
            color: Style.centreLineColor
        }

        Rectangle {
            objectName: "centreLineBelow"
            x: barrels.x
            y: page.barrelAt(0) ? page.barrelAt(0).highlightBegin + Style.menuRowHeight : 0
            width: barrels.width
            height: Style.centreLineHeight
            color: Style.centreLineColor
        }
    }

    VX7ListView {
        id: list
        objectName: "resultList"
        anchors.top: barrelArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.listInFocus ? page.height - hint.height - description.height : 0
        visible: height > 0
        clip: true
        model: page.rows
        delegate: GenericDatapointDelegate {
            sectionsEnabled: true
        }
        onMoved: page.emitDialEvent({ "makeClick": true })

        Behavior on height {
            NumberAnimation { duration: Style.searchSwitchMs }
        }
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.currentRow ? Helpers.us(page.currentRow.description) : ""
        symbolicName: page.currentRow ? Helpers.us(page.currentRow.symbolicName) : ""
    }

    function hintText() {
        if (listInFocus) {
            if (rows.length >= 30)
                //% "30 or more matching datapoints were found. Only the first 30 matches are shown."
                return Helpers.translated("DATAPOINTS_MORE_THEN_30_MATCHING",
                                          "30 or more matching datapoints were found. Only the first 30 matches are shown.")
            //% "matching datapoints found"
            return rows.length + " " + Helpers.translated("DATAPOINTS_MATCHING_FOUND", "matching datapoints found")
        }
        //% "Find datapoint by symbolic name. Selecting %1 will include all possibilities for that symbol"
        return Helpers.translated("DATAPOINT_FIND_BY_SYMBOLIC_NAME",
                                  "Find datapoint by symbolic name. Selecting %1 will include all possibilities for that symbol")
                .replace("%1", "\"*\"")
    }

    function barrelAt(k) {
        var cell = barrelRepeater.itemAt(k)
        return cell ? cell.barrel : null
    }

    // "*", then every character at the position, in order (an empty entry
    // for the names too short to have one).
    function charactersAt(position) {
        var seen = {}
        var characters = []
        for (var i = 0; i < symbolicNames.length; ++i) {
            var name = symbolicNames[i]
            var character = position < name.length ? name.charAt(position) : ""
            if (character === "*" || seen.hasOwnProperty("c" + character))
                continue
            seen["c" + character] = true
            characters.push(character)
        }
        characters.sort(function (a, b) { return a < b ? -1 : (a > b ? 1 : 0) })
        return ["*"].concat(characters)
    }

    function selectedText(k) {
        var barrel = barrelAt(k)
        var entries = barrelLists[k]
        var index = barrel ? barrel.currentIndex : -1
        if (index < 0 || index >= entries.length) {
            console.log("ERROR in parsing search term at focus item " + (k + 1) + ", list index is " + index
                        + " while list has length " + entries.length)
            return "*"
        }
        return entries[index]
    }

    // The barrels' characters; from the position `starsFrom` on (0-based)
    // "*" whatever they show.
    function searchTerm(starsFrom) {
        var term = ""
        for (var k = 0; k < barrelCount; ++k)
            term += k >= starsFrom ? "*" : selectedText(k)
        return term
    }

    function rebuildBarrels() {
        var previous = []
        for (var k = 0; k < barrelCount; ++k)
            previous.push(barrelAt(k) ? selectedText(k) : "*")
        var lists = []
        for (k = 0; k < barrelCount; ++k) {
            if (k + 1 < focusIndex)
                lists.push(barrelLists[k])
            else if (k + 1 === focusIndex)
                lists.push(charactersAt(k))
            else
                lists.push(["*"])
        }
        barrelLists = lists
        for (k = 0; k < barrelCount; ++k) {
            var barrel = barrelAt(k)
            if (!barrel)
                continue
            var index = lists[k].indexOf(previous[k])
            barrel.setCurrentIndex(index >= 0 ? index : 0)
        }
    }

    function buttonUpPressed(pressType, count) {
        if (listInFocus) {
            list.decrementCurrentIndex(count)
            return
        }
        var barrel = barrelAt(focusIndex - 1)
        if (barrel && barrel.decrementCurrentIndex())
            emitDialEvent({ "makeClick": true })
    }

    function buttonDownPressed(pressType, count) {
        if (listInFocus) {
            list.incrementCurrentIndex(count)
            return
        }
        var barrel = barrelAt(focusIndex - 1)
        if (barrel && barrel.incrementCurrentIndex())
            emitDialEvent({ "makeClick": true })
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (listInFocus) {
            if (list.count > 0)
                localDataModel.setSelectedIndex(list.currentIndex)
            return
        }
        var term = searchTerm(barrelCount)
        focusIndex = focusIndex + 1
        localDataModel.findDatapoints(term)
        if (listInFocus)
            localDataModel.loadFoundDatapoints()
        rebuildBarrels()
        list.showIndex(0)
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (focusIndex === 1) {
            localDataModel.goBack()
            return
        }
        focusIndex = focusIndex - 1
        localDataModel.findDatapoints(searchTerm(focusIndex - 1))
        rebuildBarrels()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
