import QtQuick 2.5
import "."

// The help line at the top of a page: an information icon and the text,
// wrapped over at most two lines. Hidden, and of no height, while the text is
// empty or blank.
Item {
    id: box

    property string text: ""
    // The icon's address; the information icon when none is given.
    property string icon: ""

    visible: text.trim() !== ""
    height: visible ? Math.max(Style.iconSize, hintText.implicitHeight) + Style.margin : 0

    Image {
        id: hintIcon
        objectName: "hintIcon"
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        anchors.verticalCenter: parent.verticalCenter
        width: Style.iconSize
        height: Style.iconSize
        fillMode: Image.PreserveAspectFit
        source: box.icon !== "" ? box.icon : "qrc:/resources/images/unselected/Information.png"
    }

    Text {
        id: hintText
        objectName: "hintText"
        anchors.left: hintIcon.right
        anchors.leftMargin: Style.margin
        anchors.right: parent.right
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        maximumLineCount: Style.hintMaximumLines
        elide: Text.ElideRight
        color: Style.hintTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.hintTextSize
        text: box.text
    }
}
