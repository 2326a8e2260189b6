import QtQuick 2.7
import "Modules"

// The text editor: the text at the top with a blinking cursor, below it a
// keyboard worked with the dial. The first row switches the character set
// (small and capital letters, digits, symbols, accented small and capital
// letters); the last keys are space, delete and done. Up and down move the
// highlight one key left or right, round the keyboard. Select types the
// highlighted key; a character that would make the text longer than the
// datapoint holds is refused with a notification. Done, or a long select on
// any key, writes the text and leaves with a confirmation; back and menu
// leave without writing.
Rectangle {
    id: page

    property QtObject localDataModel: null
    property string text: localDataModel ? Helpers.us(localDataModel.initialText) : ""
    property int setIndex: 0
    property int highlighted: 0
    property bool cursorShown: true

    readonly property var setNames: ["abc", "ABC", "123", "!@#", "\u00e1\u00e4\u00e0", "\u00c0\u00c1\u00c4"]
    readonly property var sets: [
        page.characters("abcdefghijklmnopqrstuvwxyz", 1),
        page.characters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1),
        page.characters("1234567890", 2),
        page.characters("!@#$%^&*()-+=_|\\{}[]'\";:?/><.,~`", 1),
        page.characters("\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef"
                        + "\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f9\u00fa\u00fb\u00fc", 1),
        page.characters("\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce\u00cf"
                        + "\u00d1", 1)
    ]
    readonly property string space: "\u2423"
    readonly property string deleteKey: "\u2190"
    readonly property string done: "\u2713"
    // Every key of the keyboard in grid order: {label, kind} with kind "set",
    // "char", "filler", "space", "delete" or "done".
    readonly property var keys: page.buildKeys(setIndex)
    readonly property int columns: 6

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    function characters(text, fillers) {
        var list = []
        for (var i = 0; i < text.length; ++i)
            list.push(text.charAt(i))
        for (var f = 0; f < fillers; ++f)
            list.push("")
        return list
    }

    function buildKeys(set) {
        var list = []
        for (var s = 0; s < setNames.length; ++s)
            list.push({ "label": setNames[s], "kind": "set", "set": s })
        var chars = sets[set]
        for (var c = 0; c < chars.length; ++c)
            list.push({ "label": chars[c], "kind": chars[c] === "" ? "filler" : "char" })
        list.push({ "label": space, "kind": "space" })
        list.push({ "label": deleteKey, "kind": "delete" })
        list.push({ "label": done, "kind": "done" })
        return list
    }

    // Bytes of the text's UTF-8 form.
    function utf8Length(value) {
        var bytes = 0
        for (var i = 0; i < value.length; ++i) {
            var code = value.charCodeAt(i)
            if (code >= 0xD800 && code <= 0xDBFF && i + 1 < value.length) {
                bytes += 4
                ++i
            } else {
                bytes += code <= 0x7F ? 1 : (code <= 0x7FF ? 2 : 3)
            }
        }
        return bytes
    }

    Rectangle {
        id: textBox
        objectName: "textBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.menuRowHeight
        color: Style.secondaryColor
        clip: true

        Row {
            // Cut on the left when too long: the end of the text stays seen.
            anchors.right: parent.width < width + 2 * Style.margin ? parent.right : undefined
            anchors.left: parent.width < width + 2 * Style.margin ? undefined : parent.left
            anchors.margins: Style.margin
            anchors.verticalCenter: parent.verticalCenter

            Text {
                id: editedText
                objectName: "editedText"
                color: Style.activeMenuTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                text: page.text
            }

            Text {
                objectName: "cursor"
                color: Style.activeMenuTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                opacity: page.cursorShown ? 1 : 0
                text: "_"
            }
        }
    }

    Timer {
        interval: Style.cursorBlinkMs
        running: true
        repeat: true
        onTriggered: page.cursorShown = !page.cursorShown
    }

    Grid {
        id: keyboard
        objectName: "keyboard"
        anchors.top: textBox.bottom
        anchors.topMargin: Style.margin / 2
        anchors.horizontalCenter: parent.horizontalCenter
        columns: page.columns

        Repeater {
            model: page.keys

            Rectangle {
                readonly property bool functionKey: modelData.kind !== "char" && modelData.kind !== "filler"

                objectName: "key" + index
                width: Style.keyWidth
                height: Style.keyHeight
                radius: Style.keyRadius
                color: index === page.highlighted ? Style.menuRowHighlightColor : Style.backgroundColor
                border.color: Style.controlColor
                border.width: functionKey ? Style.functionKeyBorder : Style.keyBorder

                Text {
                    objectName: "keyText"
                    anchors.centerIn: parent
                    color: Style.activeMenuTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.keyTextSize
                    text: modelData.kind === "filler" ? " " : Helpers.translated(modelData.label, modelData.label)
                }
            }
        }
    }

    function moveHighlight(steps) {
        var count = keys.length
        highlighted = (((highlighted + steps) % count) + count) % count
        emitDialEvent({ "makeClick": true })
    }

    function append(character) {
        var longer = text + character
        var limit = localDataModel ? localDataModel.maxLength : 0
        if (limit < 1 || utf8Length(longer) <= limit) {
            text = longer
            return
        }
        //% "Maximum number of characters reached."
        var notice = Helpers.translated("MAX_CHARS_REACHED", "Maximum number of characters reached.")
        if (localDataModel)
            localDataModel.showNotification(notice)
    }

    function finish() {
        if (localDataModel)
            localDataModel.setText(text)
        navigationManager.confirmAndExit()
    }

    function buttonUpPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            moveHighlight(-1)
    }

    function buttonDownPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            moveHighlight(1)
    }

    function buttonSelectPressed(pressType) {
        if (pressType === Helpers.longPress) {
            finish()
            return
        }
        var key = keys[highlighted]
        if (key.kind === "set") {
            setIndex = key.set
            highlighted = Math.min(highlighted + columns, keys.length - 1)
        } else if (key.kind === "char") {
            append(key.label)
        } else if (key.kind === "space") {
            append(" ")
        } else if (key.kind === "delete") {
            text = text.slice(0, utf8Length(text.slice(-2)) === 4 ? -2 : -1)
        } else if (key.kind === "done") {
            finish()
        }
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
