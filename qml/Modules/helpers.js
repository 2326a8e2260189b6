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

// The text with a soft hyphen between the letters of every word for which
// tooWide(word) is true: a text that wraps (Text.Wrap) then breaks such a
// word with a hyphen at the line's end, and the others at their blanks.
// Two letters at least stay on each side of a break.
function hyphenated(text, tooWide) {
    var words = us(text).split(" ")
    for (var i = 0; i < words.length; ++i) {
        var word = words[i]
        if (word.length < 4 || !tooWide(word))
            continue
        var broken = word.substring(0, 2)
        for (var k = 2; k < word.length - 1; ++k)
            broken += "\u00ad" + word.charAt(k)
        words[i] = broken + word.charAt(word.length - 1)
    }
    return words.join(" ")
}

// The press types the root hands to the pages' button functions.
var shortPress = 1
var longPress = 3
