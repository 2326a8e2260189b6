import QtQuick 2.5
import InstallerModeEnum 1.0
import "."

// The bar above every page: the access level's icon and the screen's title on
// the left; on the right the indicators of the installation (error, load test,
// service notification, auto filling, flame), the operating mode's icon and
// the time, as the status bar model publishes them.
Rectangle {
    id: statusBar

    height: Style.statusBarHeight
    color: Style.secondaryColor

    // The data models of the pages on the stack, each as { name: model }, and
    // the titles a page pushed for a level of its own, as { name: text,
    // subTitle: true }. Always replaced by a new list, so that bindings on it
    // follow.
    property var titleList: []
    // The last entry's text when it is a page's own title, shown after the
    // screen's title.
    readonly property string subTitle: {
        var last = titleList.length > 0 ? titleList[titleList.length - 1] : null
        return last !== null && last.subTitle === true ? last.name : ""
    }

    // The program's status bar model; none until it is published.
    readonly property QtObject model: typeof StatusBarModel === "undefined" ? null : StatusBarModel
    readonly property int autoFillingStatus: typeof applianceState_autoFillingStatus === "undefined"
                                             ? 0 : Number(applianceState_autoFillingStatus)
    // The auto-filling icon blinks while filling goes on; whoever shows the
    // bar lends it the blink phase and counts it among the blinking items.
    readonly property bool blinking: autoFillingStatus > 1
    property real blinkOpacity: 1.0
    readonly property string timeText: {
        if (!model || !model.localTime || isNaN(model.localTime.getTime()))
            return ""
        return Qt.formatDateTime(model.localTime, "hh:mm")
    }
    readonly property string iconFolder: (typeof resourcePath === "undefined" ? "qrc:/resources/" : resourcePath)
                                         + "images/unselected/"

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
        var list = titleList.slice()
        list.push({ "name": model })
        titleList = list
    }

    function removeLastTitle() {
        var list = titleList.slice()
        list.pop()
        titleList = list
    }

    // A page went down a level of its own: the level's title shows after the
    // screen's until the page takes it back (before the page goes).
    function pushTitle(text) {
        var list = titleList.slice()
        list.push({ "name": text, "subTitle": true })
        titleList = list
    }

    function popTitle() {
        var list = titleList.slice()
        if (list.length > 0 && list[list.length - 1].subTitle === true)
            list.pop()
        titleList = list
    }

    // Keeps the first and the last title.
    function removeMiddleTitles() {
        var list = titleList.slice()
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
        anchors.right: indicators.left
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.statusBarTextSize
        // A long title (a zone's name before its page's) shrinks to the bar
        // rather than lose its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Style.minimumTextSize
        text: (typeof statusBarTitle === "undefined" ? "" : statusBarTitle)
              + (statusBar.subTitle !== "" ? " \u203a " + statusBar.subTitle : "")
    }

    Row {
        id: indicators
        objectName: "indicators"
        anchors.right: parent.right
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Rectangle {
            objectName: "errorIndicator"
            anchors.verticalCenter: parent.verticalCenter
            width: Style.iconSize - 4
            height: width
            radius: width / 2
            visible: statusBar.model !== null && statusBar.model.errorActive
            color: statusBar.model ? statusBar.model.errorColor : Style.statusBarNoErrorColor

            Text {
                objectName: "errorMark"
                anchors.centerIn: parent
                text: "!"
                color: Style.markColorOn(parent.color)
                font.family: Style.defaultFont
                font.bold: true
                font.pixelSize: Style.statusBarTextSize
            }
        }

        Image {
            objectName: "loadTestIndicator"
            width: Style.iconSize
            height: Style.iconSize
            visible: statusBar.model !== null && statusBar.model.loadTestActive
            source: statusBar.iconFolder + "Load_test.png"
        }

        Image {
            objectName: "serviceNotificationIndicator"
            width: Style.iconSize
            height: Style.iconSize
            visible: statusBar.model !== null && statusBar.model.serviceNotificationActive
            source: statusBar.iconFolder + "Service_notification.png"
        }

        Image {
            objectName: "autoFillingIndicator"
            width: Style.iconSize
            height: Style.iconSize
            visible: statusBar.autoFillingStatus > 0
            opacity: statusBar.blinking ? statusBar.blinkOpacity : 1.0
            source: statusBar.iconFolder + "Auto_filling.png"
        }

        Image {
            objectName: "flameIndicator"
            width: Style.iconSize
            height: Style.iconSize
            visible: statusBar.model !== null && statusBar.model.flameOn
            source: statusBar.iconFolder + "Flame.png"
        }

        Image {
            objectName: "operatingModeIcon"
            width: Style.iconSize
            height: Style.iconSize
            visible: source != ""
            source: statusBar.model ? statusBar.model.operatingModeIconSource : ""
        }

        Text {
            objectName: "time"
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.statusBarTextSize
            text: statusBar.timeText
        }
    }
}
