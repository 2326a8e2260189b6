import QtQuick 2.5
import LicenseNotice 1.0
import "Modules"

// The open-source notice of the user-interface framework: a heading and the
// notice in a box of as many whole lines as the page holds, which scrolls
// by itself when the notice needs more. Back goes back, the menu button to
// the main menu.
Rectangle {
    id: page

    property QtObject localDataModel: null

    color: Style.backgroundColor

    Text {
        id: heading
        objectName: "heading"
        anchors.top: parent.top
        anchors.topMargin: Style.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: notice.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        font.bold: true
        //% "Open-source licences"
        text: Helpers.translated("LICENSE_INFO", "Open-source licences")
    }

    VerticalMarqueeText {
        id: notice
        objectName: "notice"
        anchors.top: heading.bottom
        anchors.topMargin: Style.margin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 2 * Style.margin
        anchors.rightMargin: 2 * Style.margin + Style.dialClearance
        lines: Math.max(1, Math.floor((page.height - y - Style.margin) / lineHeight))
        font.family: Style.defaultFont
        font.pixelSize: Math.round(Style.menuTextSize * 0.7)
        text: LicenseNotice.text()
    }

    function buttonBackPressed(pressType) {
        if (localDataModel)
            localDataModel.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }
}
