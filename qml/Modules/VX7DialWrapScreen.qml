import QtQuick 2.7
import "."

// The dial list of the confirmation pages and of the confirmation overlay:
// entries of a label to show and a value the page decides by, appended when
// the page is built. It never reacts to keys: the page moves it one entry
// at a time from its button handlers, without wrapping, and each move asks
// for the dial's click.
Item {
    id: dial

    readonly property alias currentIndex: list.currentIndex
    readonly property alias count: list.count
    // The value of the entry that runs an action which cannot be undone: its
    // label and its highlight take the destructive colours. "" for none.
    property string destructiveValue: ""

    signal emitDialEvent(var modelObject)

    // The list starts on its first entry, also where the view has not laid
    // out its rows yet (off the page).
    function append(label, value) {
        entries.append({ "label": label, "value": value })
        if (list.currentIndex < 0)
            list.showIndex(0)
        list.view.forceLayout()
    }

    // Shows another label on an entry; its value stays.
    function setLabel(index, label) {
        if (index >= 0 && index < entries.count)
            entries.setProperty(index, "label", label)
    }

    // The value of the highlighted entry; "" without entries.
    function currentValue() {
        var index = list.currentIndex
        return index >= 0 && index < entries.count ? entries.get(index).value : ""
    }

    // Both answer whether the highlight moved.
    function incrementCurrentIndex() {
        return list.incrementCurrentIndex(1)
    }

    function decrementCurrentIndex() {
        return list.decrementCurrentIndex(1)
    }

    ListModel {
        id: entries
    }

    VX7ListView {
        id: list
        objectName: "dialList"
        anchors.fill: parent
        model: entries
        // Its entries come with the page.
        emptyText: ""
        view.highlight: GenericHighlight {
            objectName: "dialHighlight"
            color: dial.destructiveValue !== "" && list.currentIndex >= 0 && list.currentIndex < entries.count
                   && entries.get(list.currentIndex).value === dial.destructiveValue
                   ? Style.destructiveColor : Style.menuRowHighlightColor
        }
        delegate: Item {
            objectName: "row" + index
            width: ListView.view ? ListView.view.width : 0
            height: Style.menuRowHeight

            Text {
                objectName: "labelText"
                anchors.fill: parent
                anchors.leftMargin: Style.rowMargin
                anchors.rightMargin: Style.margin + Style.dialClearance
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: parent.ListView.isCurrentItem ? Style.highlightedTextColor
                                                     : dial.destructiveValue !== "" && model.value === dial.destructiveValue
                                                       ? Style.destructiveTextColor : Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                text: model.label
            }
        }
        onMoved: dial.emitDialEvent({ "makeClick": true })
    }
}
