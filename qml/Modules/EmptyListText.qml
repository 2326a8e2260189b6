import QtQuick 2.5
import "."

// What a list says in the place of its rows while it has none: centred in
// the room of the rows, wrapped at words, in the hint colour. Give it the
// rows' room as its parent (it fills it) and when it shows; the text is the
// kit's "Nothing to show here." unless given.
Text {
    anchors.fill: parent
    anchors.margins: Style.margin
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    color: Style.hintTextColor
    font.family: Style.defaultFont
    font.pixelSize: Style.menuTextSize
    //% "Nothing to show here."
    text: Helpers.translated("LIST_EMPTY", "Nothing to show here.")
}
