import QtQuick 2.5
import InstallerModeEnum 1.0
import "."

// The bar above every page: the access level's icon and the screen's title.
Rectangle {
    id: statusBar

    height: Style.statusBarHeight
    color: Style.secondaryColor

    // The data models of the pages on the stack, each as { name: model }.
    property var titleList: []

    // Until the access level is published the user's icon is shown.
    readonly property int accessMode: typeof installerModeIcon === "undefined" ? 0 : installerModeIcon
    readonly property string accessModeIconPath: {
        if (accessMode === InstallerModeType.Chimney)
            return "images/unselected/Chimney_sweep.png"
        if (accessMode === InstallerModeType.Advanced || accessMode === InstallerModeType.Installer)
            return "images/unselected/Installer.png"
        return "images/unselected/End_user.png"
    }

    function appendTitle(model) {
        var list = titleList
        list.push({ "name": model })
        titleList = list
    }

    function removeLastTitle() {
        var list = titleList
        list.pop()
        titleList = list
    }

    // Keeps the first and the last title.
    function removeMiddleTitles() {
        var list = titleList
        if (list.length >= 3)
            list.splice(1, list.length - 2)
        titleList = list
    }

    Image {
        id: accessModeIcon
        objectName: "accessModeIcon"
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: Style.iconSize
        height: Style.iconSize
        source: (typeof resourcePath === "undefined" ? "qrc:/resources/" : resourcePath) + statusBar.accessModeIconPath
    }

    Text {
        objectName: "title"
        anchors.left: accessModeIcon.right
        anchors.leftMargin: Style.margin
        anchors.right: parent.right
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.statusBarTextSize
        text: typeof statusBarTitle === "undefined" ? "" : statusBarTitle
    }
}
