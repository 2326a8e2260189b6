import QtQuick 2.5

// The page under a wizard: the background alone.
Rectangle {
    property QtObject localDataModel: null

    color: "#0e161d"
}
