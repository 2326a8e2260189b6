import QtQuick 2.5

// A page that tells its data model every call the entry screen makes on it.
Item {
    property var localDataModel

    signal emitDialEvent(var modelObject)

    onLocalDataModelChanged: if (localDataModel) localDataModel.record("modelChanged")

    function buttonUpPressed(pressType, count) { localDataModel.record("up " + pressType + " " + count) }
    function buttonDownPressed(pressType, count) { localDataModel.record("down " + pressType + " " + count) }
    function buttonSelectPressed(pressType) { localDataModel.record("select " + pressType) }
    function buttonBackPressed(pressType) { localDataModel.record("back " + pressType) }
    function buttonMenuPressed(pressType) { localDataModel.record("menu " + pressType) }
    function buttonVeryLongSelectPressed() { localDataModel.record("veryLongSelect") }
    function detachModel() { if (localDataModel) localDataModel.record("detach") }
    function loadModel(model) { localDataModel.record("loadModel " + model.objectName) }
    function sendDialEvent(modelObject) { emitDialEvent(modelObject) }
}
