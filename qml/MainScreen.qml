import QtQuick 2.5
import "Modules"

// The home screen; for now it shows its model's title, and the menu button
// opens the main menu.
Rectangle {
    property QtObject localDataModel: null

    color: Style.backgroundColor

    Text {
        objectName: "title"
        anchors.centerIn: parent
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.pageTextSize
        text: localDataModel ? localDataModel.title : ""
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }
}
