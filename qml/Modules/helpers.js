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

// The text as a line of the width shows it when it cannot show it whole: cut
// after the last whole word that fits with an ellipsis ("\u2026") behind it,
// the blanks and the commas, colons and the like before the cut left out.
// A first word too long for the width alone is cut after its last letter
// that fits. `metrics` is a FontMetrics of the line's font; a text that fits
// comes back as it is.
function elidedAtWord(text, metrics, width) {
    var whole = us(text)
    var fits = function (candidate) {
        return Math.ceil(metrics.advanceWidth(candidate)) <= width
    }
    if (fits(whole))
        return whole
    var ellipsis = "\u2026"
    var best = ""
    var wordEnd = /\S(?=\s|$)/g
    var match
    while ((match = wordEnd.exec(whole)) !== null) {
        var candidate = whole.substring(0, match.index + 1).replace(/[\s,;:.\-\u2013]+$/, "")
        if (candidate === "")
            continue
        if (!fits(candidate + ellipsis))
            break
        best = candidate + ellipsis
    }
    return best !== "" ? best : metrics.elidedText(whole, Qt.ElideRight, width)
}

// The press types the root hands to the pages' button functions.
var shortPress = 1
var longPress = 3
