import QtQuick 2.5

// A page whose binding reads past its model.
Item {
    property var localDataModel
    property int rows: localDataModel.noSuchList.length
}
