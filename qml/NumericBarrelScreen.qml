import QtQuick 2.7
import "Modules"

// The numeric editor over a wide range: one digit barrel per place, the most
// significant first, with a sign barrel in front when the minimum is below
// zero, the decimal point where the datapoint's step puts it, and the unit.
// The barrel in focus moves with the dial, offering only the digits that keep
// the value within the range and on the datapoint's step; select moves the
// focus one barrel on, and on the last one writes the value and leaves with a
// confirmation. Back moves the focus one barrel back, and on the first one
// leaves without writing; menu leaves too.
//
// The page counts in whole units of its scale (1, 0.1, 0.01 or 0.001 by the
// step's decimals): the range is [minUnits, maxUnits], the barrels give a
// whole number of units. Focus 0 is the sign barrel, focus k the k-th digit
// barrel.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property int precision: localDataModel ? localDataModel.precision : 0
    readonly property int scaleDecimals: Math.max(0, Math.min(precision, 3))
    readonly property real maxValue: localDataModel ? localDataModel.maxValue : 0
    readonly property string unit: localDataModel ? Helpers.us(localDataModel.unit) : ""

    property int digitCount: 0
    property bool signShown: false
    property bool plusAllowed: true
    // The user chose "-" on the sign barrel: a zero keeps its minus sign.
    property bool minusChosen: false
    property int focusIndex: 1
    // The digit barrel the point stands behind, -1 for none.
    property int pointAfter: -1
    // Per digit barrel, whether each digit 0 … 9 is offered.
    property var allowedDigits: []
    // The value the barrels give, in units.
    property real live: 0

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    // A new maximum (the model's values arrive on entry) builds the barrels.
    onMaxValueChanged: build()
    Component.onCompleted: build()

    Item {
        id: barrelArea
        objectName: "barrelArea"
        anchors.top: parent.top
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right

        Row {
            id: barrels
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height
            spacing: Style.barrelSpacing

            BarrelView {
                id: signBarrel
                objectName: "signBarrel"
                visible: page.signShown
                width: Style.signBarrelWidth
                height: parent.height
                menuModel: ["-", "+"]
                hiddenEntries: page.plusAllowed ? [] : [1]
                inFocus: page.focusIndex === 0
            }

            Repeater {
                id: digits
                model: page.digitCount

                Item {
                    property alias barrel: digitBarrel

                    width: Style.digitBarrelWidth + Style.barrelPointWidth
                    height: barrels.height

                    BarrelView {
                        id: digitBarrel
                        objectName: "digitBarrel" + index
                        width: Style.digitBarrelWidth
                        height: parent.height
                        menuModel: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]
                        hiddenEntries: page.hiddenDigits(page.allowedDigits, index)
                        inFocus: page.focusIndex === index + 1
                    }

                    Text {
                        objectName: "point" + index
                        visible: page.pointAfter === index
                        anchors.left: digitBarrel.right
                        y: digitBarrel.highlightBegin
                        width: Style.barrelPointWidth
                        height: Style.menuRowHeight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignBottom
                        color: Style.activeMenuTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.mainScreenBarrelTextSize
                        text: "."
                    }
                }
            }

            Text {
                id: unitText
                objectName: "unitText"
                y: signBarrel.highlightBegin
                // A longer unit ("ct/kWh") takes the room it needs.
                width: Math.max(Style.barrelUnitWidth, implicitWidth)
                height: Style.menuRowHeight
                verticalAlignment: Text.AlignVCenter
                color: Style.activeMenuTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                text: page.unit
            }
        }

        // The centre row, marked above and below.
        Rectangle {
            objectName: "centreLineAbove"
            x: barrels.x
            y: signBarrel.highlightBegin - height
            width: barrels.width
            height: Style.centreLineHeight
            color: Style.centreLineColor
        }

        Rectangle {
            objectName: "centreLineBelow"
            x: barrels.x
            y: signBarrel.highlightBegin + Style.menuRowHeight
            width: barrels.width
            height: Style.centreLineHeight
            color: Style.centreLineColor
        }
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.localDataModel ? page.rangeText() : ""
        symbolicName: page.localDataModel ? Helpers.us(page.localDataModel.indexText) : ""
    }

    // "<description>. Range: <minimum> - <maximum> <unit>".
    function rangeText() {
        var model = localDataModel
        //% "Range"
        return Helpers.us(model.description) + ". " + Helpers.translated("RANGE", "Range") + ": "
                + model.minValue.toFixed(precision) + " - " + model.maxValue.toFixed(precision) + " " + unit
    }

    function hiddenDigits(allowed, barrel) {
        var hidden = []
        var digitsAllowed = allowed[barrel]
        if (!digitsAllowed)
            return hidden
        for (var d = 0; d < 10; ++d) {
            if (!digitsAllowed[d])
                hidden.push(d)
        }
        return hidden
    }

    // The scale's units.
    function toUnits(value) {
        return Math.round(value * Math.pow(10, scaleDecimals))
    }

    function minUnits() {
        return localDataModel ? toUnits(localDataModel.minValue) : 0
    }

    function maxUnits() {
        return localDataModel ? toUnits(localDataModel.maxValue) : 0
    }

    // The step in units; a step finer than the scale counts as one unit.
    function stepUnits() {
        var step = localDataModel ? Math.abs(toUnits(localDataModel.increment)) : 1
        return step >= 1 ? step : 1
    }

    function digitBarrel(k) {
        var cell = digits.itemAt(k)
        return cell ? cell.barrel : null
    }

    function digitAt(k) {
        var barrel = digitBarrel(k)
        return barrel ? Math.max(0, barrel.currentIndex) : 0
    }

    function setDigit(k, digit) {
        var barrel = digitBarrel(k)
        if (barrel)
            barrel.setCurrentIndex(digit)
    }

    function signIsMinus() {
        return signShown && signBarrel.currentIndex === 0
    }

    function barrelsValue() {
        var value = 0
        for (var k = 0; k < digitCount; ++k)
            value = value * 10 + digitAt(k)
        return signIsMinus() ? -value : value
    }

    function setBarrels(value) {
        if (barrelsValue() === value)
            return
        if (signShown)
            signBarrel.setCurrentIndex(value < 0 || (value === 0 && minusChosen) ? 0 : 1)
        var rest = Math.abs(value)
        for (var k = digitCount - 1; k >= 0; --k) {
            setDigit(k, Math.floor(rest) % 10)
            rest = rest / 10
        }
    }

    function allDigits() {
        return [true, true, true, true, true, true, true, true, true, true]
    }

    function build() {
        if (!localDataModel)
            return
        var minimum = minUnits()
        var maximum = maxUnits()
        // Enough places for the maximum, and for the minimum below zero.
        var widest = Math.min(Math.max(maximum, -minimum), 100000)
        var n = 0
        for (var rest = widest; rest >= 1 && n < 5; rest /= 10)
            ++n
        signShown = minimum < 0
        plusAllowed = maximum > 0
        minusChosen = false
        var allowed = []
        for (var k = 0; k < n; ++k)
            allowed.push(allDigits())
        allowedDigits = allowed
        digitCount = n
        var point = n - scaleDecimals - 1
        pointAfter = point >= 0 && point < n - 1 ? point : -1
        focusIndex = signShown ? 0 : 1
        setBarrels(Math.floor(localDataModel.value * Math.pow(10, scaleDecimals) + 0.5))
        workOutAllowedDigits()
    }

    // The nearest offered digit: one higher, one lower, two higher, …
    function nearestAllowed(offered, digit) {
        for (var distance = 1; distance < 10; ++distance) {
            if (digit + distance <= 9 && offered[digit + distance])
                return digit + distance
            if (digit - distance >= 0 && offered[digit - distance])
                return digit - distance
        }
        return -1
    }

    // Keeps the value within the range, then works out which digits the
    // barrels from the focused one on offer, each after the digits before it
    // are settled; a digit no longer offered moves to the nearest one that is.
    function workOutAllowedDigits() {
        var minimum = minUnits()
        var maximum = maxUnits()
        live = barrelsValue()
        setBarrels(live < minimum ? minimum : (live > maximum ? maximum : live))
        live = barrelsValue()
        var sign = signIsMinus() ? -1 : 1
        var step = stepUnits()
        var allowed = allowedDigits.slice()
        for (var k = Math.max(focusIndex, 1) - 1; k < digitCount; ++k) {
            var place = Math.pow(10, digitCount - k - 1)
            var round = sign < 0 ? Math.ceil : Math.floor
            var base = round(live / (10 * place)) * 10 * place
            var low = round(minimum / place) * place
            var high = round(maximum / place) * place
            var offered = []
            for (var d = 0; d < 10; ++d) {
                var candidate = base + sign * d * place
                offered.push(candidate >= low && candidate <= high && candidate % step === 0)
            }
            allowed[k] = offered
            if (!offered[digitAt(k)]) {
                var to = nearestAllowed(offered, digitAt(k))
                if (to >= 0)
                    setDigit(k, to)
            }
            live = barrelsValue()
        }
        allowedDigits = allowed
    }

    // Moves the focused barrel one offered entry: up (-1) towards "-" and
    // lower digits, down (+1) towards "+" and higher ones.
    function moveFocused(direction) {
        var moved = false
        // A barrel steps over the entries it does not offer ("+" without a
        // positive maximum, the digits off the range or the step).
        var barrel = focusIndex === 0 ? (signShown ? signBarrel : null) : digitBarrel(focusIndex - 1)
        if (barrel)
            moved = direction > 0 ? barrel.incrementCurrentIndex() : barrel.decrementCurrentIndex()
        if (moved)
            emitDialEvent({ "makeClick": true })
        live = barrelsValue()
    }

    function buttonUpPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            moveFocused(-1)
    }

    function buttonDownPressed(pressType, count) {
        for (var i = 0; i < count; ++i)
            moveFocused(1)
    }

    function buttonSelectPressed(pressType) {
        if (focusIndex === 0)
            minusChosen = signIsMinus()
        if (focusIndex < digitCount) {
            ++focusIndex
            workOutAllowedDigits()
            return
        }
        if (localDataModel)
            localDataModel.setSelectedValue(barrelsValue() / Math.pow(10, scaleDecimals))
        navigationManager.confirmAndExit()
    }

    function buttonBackPressed(pressType) {
        if (focusIndex > 1 || (focusIndex === 1 && signShown)) {
            // The barrel left offers every digit again until the focus
            // comes back to it.
            var allowed = allowedDigits.slice()
            allowed[focusIndex - 1] = allDigits()
            allowedDigits = allowed
            --focusIndex
            live = barrelsValue()
            return
        }
        navigationManager.goBack()
    }

    function buttonMenuPressed(pressType) {
        navigationManager.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
