import QtQuick 2.5
import "Modules"
import "Modules/PageStack.js" as PageStack

// The screen of the unit: the status bar above the page area into which the
// program loads its pages, the notification boxes and the dial.
Rectangle {
    id: root

    width: Style.screenWidth
    height: Style.screenHeight
    clip: true
    color: Style.backgroundColor

    readonly property int shortPress: 1
    readonly property int longPress: 3

    // Alternates for everything on the pages that blinks. An item counts
    // itself in blinkingItems for as long as it blinks; while none does the
    // timer stands still, so that an unchanged screen wakes nothing up.
    property real blinkOpacity: 1.0
    property int blinkingItems: 0

    // How far up from the screen's bottom edge the general notice reaches, 0
    // while none shows. The lists of the kit keep their rows above it, and a
    // page that declares noticeHeight learns it too.
    readonly property real noticeHeight: generalNotification.visible ? height - generalNotification.y : 0

    // Dial steps still to be played; only one direction is ever pending.
    property int pendingUpSteps: 0
    property int pendingDownSteps: 0
    property int dialStepInterval: 100

    signal emitStateEvent(var selection)
    signal emitUpdateEvent(var modelObject)
    signal emitDialEvent(var modelObject)

    Timer {
        objectName: "blinkTimer"
        interval: 1000
        running: root.blinkingItems > 0
        repeat: true
        onTriggered: root.blinkOpacity = root.blinkOpacity === 1.0 ? 0.5 : 1.0
        onRunningChanged: {
            if (!running)
                root.blinkOpacity = 1.0
        }
    }

    Column {
        anchors.fill: parent

        StatusBar {
            id: statusBar
            objectName: "statusBar"
            width: parent.width
            height: Style.statusBarHeight
            blinkOpacity: root.blinkOpacity
            onBlinkingChanged: root.blinkingItems += blinking ? 1 : -1
        }

        Item {
            id: pageArea
            objectName: "pageArea"
            width: parent.width
            height: parent.height - statusBar.height
        }
    }

    // A notice stands at the screen's bottom edge, over the band of a page's
    // description or its last rows; the lists keep their rows above it while
    // it shows (noticeHeight), so that it never slices one.
    NotificationBox {
        id: generalNotification
        objectName: "generalNotification"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        z: 10
    }

    NotificationBox {
        id: installerNotification
        objectName: "installerNotification"
        showsPriority: false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: statusBar.height + 10
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        z: 10
    }

    // The dial beside the screen.
    Rectangle {
        objectName: "dialKnob"
        width: 24
        height: 48
        radius: 12
        x: parent.width - width / 2
        y: statusBar.height + (pageArea.height - height) / 2
        color: Style.controlColor
        border.color: Style.controlLightColor
        z: 5
    }

    Timer {
        id: dialTimer
        repeat: true
        onTriggered: root.playDialStep()
    }

    function loadPage(screen, injectedDataModel) {
        if (PageStack.currentPage)
            PageStack.currentPage.visible = false
        var component = Qt.createComponent(screen)
        if (component.status === Component.Loading) {
            component.statusChanged.connect(function () {
                createPage(component, injectedDataModel)
            })
        } else {
            createPage(component, injectedDataModel)
        }
    }

    function createPage(component, injectedDataModel) {
        if (component.status === Component.Ready) {
            var page = component.createObject(pageArea, {
                                                  "localDataModel": injectedDataModel,
                                                  "width": pageArea.width,
                                                  "height": pageArea.height
                                              })
            if (page === null) {
                console.error("Unknown state on qml object creation")
                return
            }
            statusBar.appendTitle(injectedDataModel)
            lendBlink(page)
            lendNotice(page)
            PageStack.push(page)
            if (typeof page.emitDialEvent === "function")
                page.emitDialEvent.connect(root.emitDialEvent)
            if (typeof page.statusBarTitlePushed === "function") {
                page.statusBarTitlePushed.connect(statusBar.pushTitle)
                page.statusBarTitlePopped.connect(statusBar.popTitle)
            }
            if (typeof page.localDataModelChanged === "function")
                page.localDataModelChanged()
            page.forceActiveFocus()
        } else if (component.status === Component.Error) {
            console.error(component.errorString())
        } else if (component.status !== Component.Loading) {
            console.error("Unknown state on qml object creation")
        }
    }

    // A page that blinks declares blinkOpacity, which follows the root's
    // phase, and blinking; it counts among the blinking items while it is
    // visible and blinking.
    function lendBlink(page) {
        if (page.blinkOpacity === undefined)
            return
        page.blinkOpacity = Qt.binding(function () { return root.blinkOpacity })
        if (page.blinking === undefined)
            return
        var counted = false
        var follow = function () {
            var now = page.visible && page.blinking === true
            if (now !== counted) {
                counted = now
                root.blinkingItems += now ? 1 : -1
            }
        }
        page.blinkingChanged.connect(follow)
        page.visibleChanged.connect(follow)
        follow()
    }

    // A page that declares noticeHeight learns how far up from the screen's
    // bottom edge the general notice reaches (0 while none shows).
    function lendNotice(page) {
        if (page.noticeHeight === undefined)
            return
        page.noticeHeight = Qt.binding(function () { return root.noticeHeight })
    }

    function clearPage() {
        var page = PageStack.currentPage
        if (!page || PageStack.count() === 0)
            return
        if (typeof page.detachModel === "function")
            page.detachModel()
        statusBar.removeLastTitle()
        // A hidden page blinks no more.
        page.visible = false
        page.destroy()
        PageStack.pop()
        if (PageStack.currentPage) {
            PageStack.currentPage.visible = true
            PageStack.currentPage.forceActiveFocus()
        }
    }

    // Drops the pages between the first and the last one, as the program
    // drops the screens between its first and its last.
    function clearPageHistory() {
        var dropped = PageStack.dropMiddle()
        for (var i = 0; i < dropped.length; ++i) {
            if (typeof dropped[i].detachModel === "function")
                dropped[i].detachModel()
            dropped[i].destroy()
        }
        statusBar.removeMiddleTitles()
    }

    function loadModel(model) {
        var page = PageStack.currentPage
        if (page && typeof page.loadModel === "function")
            page.loadModel(model)
    }

    function setNotificationText(priority, text, msecVisible) {
        generalNotification.show(priority, text, msecVisible === undefined ? 1000 : msecVisible)
    }

    function handleButtonIgnored(text) {
        //% "This action is not available now"
        setNotificationText(0, text === undefined ? Helpers.translated("ACTION_NOT_AVAILABLE", "This action is not available now")
                                                  : text)
    }

    function toggleInstallerUserModeText(text) {
        installerNotification.show(0, text, 2000)
    }

    function clearNotification() {
        generalNotification.clear()
    }

    function upClicks(count) {
        queueDialSteps(true, count)
    }

    function downClicks(count) {
        queueDialSteps(false, count)
    }

    function queueDialSteps(up, count) {
        var nothingPending = pendingUpSteps === 0 && pendingDownSteps === 0
        var pending
        if (up) {
            pendingDownSteps = 0
            pendingUpSteps += count
            pending = pendingUpSteps
        } else {
            pendingUpSteps = 0
            pendingDownSteps += count
            pending = pendingDownSteps
        }
        if (pending <= 0) {
            dialTimer.stop()
            return
        }
        dialStepInterval = Math.max(1, Math.floor(100 / pending))
        if (nothingPending || !dialTimer.running) {
            dialTimer.interval = 1
            dialTimer.start()
        }
    }

    function playDialStep() {
        if (pendingUpSteps > 0) {
            pendingUpSteps -= 1
            buttonUpPressed(shortPress, 1)
        } else if (pendingDownSteps > 0) {
            pendingDownSteps -= 1
            buttonDownPressed(shortPress, 1)
        }
        if (pendingUpSteps === 0 && pendingDownSteps === 0)
            dialTimer.stop()
        else
            dialTimer.interval = dialStepInterval
    }

    function dropDialSteps() {
        pendingUpSteps = 0
        pendingDownSteps = 0
        dialTimer.stop()
    }

    // Calls the current page's handler of the given name, or tells the user
    // that the button does nothing here: when the page has no such handler,
    // or its handler answers false (not available now). True when the page
    // handled it.
    function callPage(name, args) {
        var page = PageStack.currentPage
        if (page && typeof page[name] === "function" && page[name].apply(page, args) !== false)
            return true
        handleButtonIgnored()
        return false
    }

    // Up and down reach the page one step at a time; the notice comes once.
    function stepPage(name, pressType, count) {
        clearNotification()
        var page = PageStack.currentPage
        var ignored = !page || typeof page[name] !== "function"
        for (var i = 0; i < count && !ignored; ++i)
            ignored = page[name](pressType, 1) === false
        if (ignored)
            handleButtonIgnored()
    }

    function buttonUpPressed(pressType, count) {
        stepPage("buttonUpPressed", pressType, count)
    }

    function buttonDownPressed(pressType, count) {
        stepPage("buttonDownPressed", pressType, count)
    }

    function buttonSelectPressed(pressType) {
        dropDialSteps()
        clearNotification()
        callPage("buttonSelectPressed", [pressType])
    }

    function buttonMenuPressed(pressType) {
        dropDialSteps()
        clearNotification()
        callPage("buttonMenuPressed", [pressType])
    }

    function buttonBackPressed(pressType) {
        dropDialSteps()
        clearNotification()
        // A long back press is the way home, whatever the page.
        if (pressType === longPress && typeof navigationManager !== "undefined" && navigationManager) {
            navigationManager.goToHome()
            return
        }
        callPage("buttonBackPressed", [pressType])
    }

    function buttonVeryLongSelectPressed() {
        callPage("buttonVeryLongSelectPressed", [])
    }
}
