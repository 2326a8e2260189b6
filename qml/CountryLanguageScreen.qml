import QtQuick 2.7
import "Modules"

// The unit's country, then its language. The country view comes first, on
// the model's current row; select there preselects the language that belongs
// to the country and shows the language view, whose select stores both and
// leaves (the model decides where to). Back on the language view returns to
// the countries without storing anything.
Rectangle {
    id: page

    property QtObject localDataModel: null
    // Which view has the focus: the countries until a country was chosen.
    property bool languageFocused: false

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    Text {
        id: header
        objectName: "header"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Style.rowMargin
        height: Style.menuRowHeight
        verticalAlignment: Text.AlignVCenter
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        text: page.languageFocused
              //% "Language"
              ? Helpers.translated("LANGUAGE_SELECT", "Language") + ":"
              //% "Country"
              : Helpers.translated("COUNTRY_SELECT", "Country") + ":"
    }

    Component {
        id: rowDelegate

        Item {
            id: row

            readonly property bool current: ListView.isCurrentItem

            objectName: "row" + index
            width: ListView.view ? ListView.view.width : 0
            height: Style.menuRowHeight

            MarqueeText {
                objectName: "rowText"
                anchors.fill: parent
                anchors.leftMargin: Style.rowMargin
                anchors.rightMargin: Style.rowMargin + Style.dialClearance
                color: row.current ? Style.activeMenuTextColor : Style.inactiveMenuTextColor
                font.family: Style.defaultFont
                font.pixelSize: row.current ? Style.menuTextSize * 1.2 : Style.menuTextSize
                active: row.current
                text: modelData
            }
        }
    }

    VX7ListView {
        id: countryList
        objectName: "countryList"
        visible: !page.languageFocused
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.localDataModel ? page.localDataModel.countries : []
        delegate: rowDelegate
        onMoved: page.emitDialEvent({ "makeClick": true })
        onModelChanged: page.followModel()
    }

    VX7ListView {
        id: languageList
        objectName: "languageList"
        visible: page.languageFocused
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.localDataModel ? page.localDataModel.languages : []
        delegate: rowDelegate
        onMoved: page.emitDialEvent({ "makeClick": true })
    }

    Connections {
        target: page.localDataModel
        function onCurrentIndexChanged() {
            page.followModel()
        }
    }

    Component.onCompleted: followModel()

    function followModel() {
        countryList.showIndex(localDataModel ? localDataModel.currentIndex : 0)
    }

    function focusedList() {
        return languageFocused ? languageList : countryList
    }

    function buttonUpPressed(pressType, count) {
        focusedList().decrementCurrentIndex(1)
    }

    function buttonDownPressed(pressType, count) {
        focusedList().incrementCurrentIndex(1)
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (!languageFocused) {
            languageList.showIndex(localDataModel.getPreferedLanguageIndex(countryList.getCurrentIndex()))
            languageFocused = true
        } else {
            localDataModel.setCountryLanguage(countryList.getCurrentIndex(), languageList.getCurrentIndex())
        }
    }

    function buttonBackPressed(pressType) {
        if (languageFocused)
            languageFocused = false
        else
            navigationManager.goBack()
    }

    function buttonMenuPressed(pressType) {
        navigationManager.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
