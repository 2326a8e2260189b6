import QtQuick 2.5

Item {
    property var localDataModel
    NoSuchType {}
}
