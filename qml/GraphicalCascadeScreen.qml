import QtQuick 2.5

// The home screen of a cascade; for now it shows its model's title.
Rectangle {
    property QtObject localDataModel: null

    color: "#0e161d"

    Text {
        objectName: "title"
        anchors.centerIn: parent
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "#ffffff"
        font.family: "DejaVu Sans"
        font.pixelSize: 20
        text: localDataModel ? localDataModel.title : ""
    }
}
