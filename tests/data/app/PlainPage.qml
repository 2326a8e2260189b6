import QtQuick 2.5

// A page without button handlers.
Item {
    property var localDataModel
}
