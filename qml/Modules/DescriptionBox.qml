import QtQuick 2.5
import "."

// The box at the bottom of a page that tells what the highlighted row is:
// its description, and its symbolic name (the datapoint's short code) at the
// right. Hidden while both are empty or blank.
Rectangle {
    id: box

    property string description: ""
    property string symbolicName: ""

    visible: description.trim() !== "" || symbolicName.trim() !== ""
    height: visible ? Math.max(descriptionText.implicitHeight, symbolicNameText.implicitHeight) + Style.margin : 0
    color: Style.descriptionColor

    Text {
        id: descriptionText
        objectName: "descriptionText"
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        anchors.right: symbolicNameText.left
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Style.hintTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.descriptionTextSize
        text: box.description
    }

    Text {
        id: symbolicNameText
        objectName: "symbolicNameText"
        anchors.right: parent.right
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        color: Style.readOnlyTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.symbolicNameTextSize
        text: box.symbolicName
    }
}
