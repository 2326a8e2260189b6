pragma Singleton
import QtQuick 2.5

// The colours, fonts and sizes of every screen, in one place. The entry
// screen hands the page-facing ones to the pages as `mainStyleData`.
QtObject {
    // The unit's display.
    readonly property int screenWidth: 480
    readonly property int screenHeight: 272

    // Pages and menus.
    readonly property color backgroundColor: "#0e161d"
    readonly property color secondaryColor: "#24323f"
    readonly property color defaultColor: "#ffffff"
    readonly property color menuRowHighlightColor: "#1f6fb2"
    readonly property color normalTextColor: "#ffffff"
    readonly property int menuRowHeight: 40
    readonly property int menuTextSize: 18
    readonly property int mainScreenBarrelTextSize: 28
    readonly property int pageTextSize: 20
    readonly property string defaultFont: "DejaVu Sans"

    // Shared sizes.
    readonly property int margin: 8
    readonly property int iconSize: 24

    // The status bar.
    readonly property int statusBarHeight: 31
    readonly property int statusBarTextSize: 16
    readonly property color statusBarNoErrorColor: "#00000000"

    // Notifications: information, warning and error.
    readonly property color notificationColor: "#f2f2f2"
    readonly property color notificationTextColor: "#1a1a1a"
    readonly property color informationColor: "#1f6fb2"
    readonly property color warningColor: "#ff7800"
    readonly property color errorColor: "#d0021b"
    readonly property int notificationTextSize: 15
    readonly property int notificationMarkTextSize: 16
    readonly property int notificationMinimumHeight: 40

    // The dial and the push buttons, on the unit and in the demo drawing.
    readonly property color controlColor: "#5a6b7a"
    readonly property color controlLightColor: "#8fa1b1"
    readonly property color controlBorderColor: "#2b3640"
    readonly property int controlTextSize: 14
    readonly property int dialArrowSize: 22

    // The demo drawing of the unit around the screen.
    readonly property color demoBackgroundColor: "#3b4650"
    readonly property color housingColor: "#d8dde2"
    readonly property color housingBorderColor: "#9aa5af"
    readonly property color bezelColor: "#111111"
}
