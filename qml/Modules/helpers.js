.pragma library
// Small helpers of the pages' bindings: a property a model does not have
// reads as undefined.

// Whether the value is undefined.
function u(value) {
    return value === undefined
}

// The value, or an empty text when it is undefined or null.
function us(value) {
    return value === undefined || value === null ? "" : value
}

// The text of a translation id, or the given default text while no
// translation has it.
function translated(id, defaultText) {
    var text = qsTrId(id)
    return text === id ? defaultText : text
}

// The press types the root hands to the pages' button functions.
var shortPress = 1
var longPress = 3
