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

// The text with soft hyphens in every word for which tooWide(word) is
// true: a text that wraps (Text.Wrap) then breaks such a word with a hyphen
// at the line's end, and the others at their blanks. A word breaks between
// its syllables ("Au-ßen-tem-pe-ra-tur-re-ge-lung"); one in which none
// can be told apart breaks between any two letters, two at least staying on
// each side.
function hyphenated(text, tooWide) {
    var words = us(text).split(" ")
    for (var i = 0; i < words.length; ++i) {
        var word = words[i]
        if (word.length < 4 || !tooWide(word))
            continue
        var breaks = syllableBreaks(word)
        if (breaks.length === 0) {
            for (var k = 2; k < word.length - 1; ++k)
                breaks.push(k)
        }
        var broken = ""
        var from = 0
        for (var b = 0; b < breaks.length; ++b) {
            broken += word.substring(from, breaks[b]) + "\u00ad"
            from = breaks[b]
        }
        words[i] = broken + word.substring(from)
    }
    return words.join(" ")
}

// Where a word divides into syllables: before the consonant that begins a
// syllable, that is one a vowel follows and a vowel of the same part of the
// word comes before ("tem-pe-ra-tur"). The consonants that begin a syllable
// together go to the next one whole: "sch", "ch", "ck", "ph", "th", "st",
// "sp" and a consonant before "r" or "l" ("Zeit-pro-gramm", "Puffer-spei-
// cher"). Two letters at least stay before a break and three after it, so
// that no ending stands alone ("tempe-rature", not "temperatu-re").
var syllableOnsets = ["ch", "ck", "ph", "th", "st", "sp", "pr", "br", "tr", "dr", "kr", "gr", "fr", "pl", "bl",
                      "kl", "gl", "fl"]

function syllableBreaks(word) {
    var letter = /[A-Za-z\u00c0-\u00d6\u00d8-\u00f6\u00f8-\u024f]/
    var vowel = /[aeiouy\u00e0-\u00e6\u00e8-\u00ef\u00f2-\u00f6\u00f9-\u00fc]/
    var lower = word.toLowerCase()
    var isLetter = function (k) { return letter.test(word.charAt(k)) }
    var isVowel = function (k) { return vowel.test(lower.charAt(k)) }
    var breaks = []
    var partStart = 0
    var vowelSeen = false
    for (var k = 0; k < word.length; ++k) {
        if (!isLetter(k)) {
            partStart = k + 1
            vowelSeen = false
            continue
        }
        var begins = vowelSeen && !isVowel(k) && k + 1 < word.length && isLetter(k + 1) && isVowel(k + 1)
        if (isVowel(k))
            vowelSeen = true
        if (!begins)
            continue
        var at = k
        if (k - 2 >= partStart && lower.substring(k - 2, k + 1) === "sch")
            at = k - 2
        else if (k - 1 >= partStart && syllableOnsets.indexOf(lower.substring(k - 1, k + 1)) >= 0)
            at = k - 1
        var letters = 0
        while (at + letters < word.length && isLetter(at + letters))
            ++letters
        if (at - partStart >= 2 && letters >= 3 && vowel.test(lower.substring(partStart, at))
                && breaks.indexOf(at) < 0)
            breaks.push(at)
    }
    return breaks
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
