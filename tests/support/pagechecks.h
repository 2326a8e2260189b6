#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// What a user notices first on a page, read from the items shown under the
// entry screen's root (or any item above the page): a text that is a raw
// translation id; a text cut: shortened with an ellipsis, cut after its
// maximumLineCount, cut by its own box (a clipping text whose lines reach
// past it), or a scrolling (marquee) line that rests cut with no ellipsis
// (a marquee that scrolls now, or rests with an ellipsis, is read whole by
// its scrolling); a character the text's font cannot draw; "--" where a
// value stands; a value field left empty although its row stands for a
// datapoint that has a value; and a status bar that does not show the time
// (unless told not to: a page fixture has no status bar model). Items that
// are hidden, or fully transparent, are not read.
// Each fault is one line naming the text and the item (its objectName, else
// its class).
QStringList pageFaults(QQuickItem *root, bool statusBarTime = true, bool valuesKnown = true, bool translated = true);

// The checks of a page as a user reads it, by name:
// - "text": pageFaults above;
// - "contrast": every visible text at least 4.5 : 1 (WCAG 2 relative
//   luminance) against what is drawn under it, read from the window's
//   picture: the page is drawn once as shown and once with its texts
//   hidden, so that what lies under a text (a box, a gradient, an image, a
//   canvas, a dimming layer over both) is judged as drawn, and the text in
//   the colour it is drawn in (rich text's own colours, its opacity); a text
//   drawn in the colour under it is not seen at all. Each colour a painted
//   item (a ring gauge, a canvas, a triangle) paints at least 3 : 1 against
//   what lies under it (WCAG 2's least for graphics), read the same way with
//   the painted items hidden. An item that paints thin lines or labels (a
//   gauge's dial, a needle, a curve) lists what it paints instead, in a
//   property `drawnStrokes`: a list of {color, background (optional: the
//   colour it paints under them itself), pixelSize (optional: its labels'
//   size)}, each against its own background or what lies under the item,
//   labels at 4.5 : 1, lines at 3 : 1;
// - "size": no text (nor painted label) drawn below 12 pixels, after the
//   shrinking of fontSizeMode and any scale;
// - "overlap": no text overlapped by another, cut by the clip of a box
//   around it or by an item drawn over it (a notification box is drawn over
//   the page on purpose, but a text of a list's row that it covers in part
//   is sliced; a scrolling marquee line is clipped on purpose); a
//   text wholly out of its clip is not shown; a text wholly under an opaque
//   item is hidden on purpose only by a pop-up that shows texts of its own,
//   and a fault under a plain box;
// - "dead end": a list (a ListView, GridView or PathView, a Repeater in a
//   Column) shows a row, or a text where its rows would be: in the middle
//   of its place, or of the row at its top while it takes no room (a header
//   or footer is no row);
// - "language": a single-word translation id ("OFF") shown as it is; on a
//   German page an English text that no German text equals (a line of at
//   least two letters, or a part a page puts together: either side of ": ",
//   a label without its number, "CH1"), and a line holding a word that only
//   English texts use (a composed line, or a text no translation has), the
//   names of the installation aside;
// - "title": the status bar's title is the title of the shown page's model
//   (a page's own level may follow it after " › ").
QStringList pageCheckNames();

struct PageCheckOptions
{
    bool german = false;
    // Names the installation holds (a zone's), shown as they are in every
    // language.
    QStringList names;
    // Whether the status bar must show the time (its model publishes it).
    bool statusBarTime = true;
    // Whether every value of the installation is known: "--" or an empty
    // value field is a fault (not where a test's installation lacks it).
    bool valuesKnown = true;
    // Whether the translations are loaded: a text that is an id is a fault
    // (not where a test loads none); untranslated, ids are not judged.
    bool translated = true;
};

// Check name to its faults; every check of pageCheckNames is there, with an
// empty list when it passed.
using PageReport = QMap<QString, QStringList>;

PageReport checkPage(QQuickItem *root, const PageCheckOptions &options = {});

// Waits until the page shows what it will show: what its model waits for
// before it shows more is brought forward (its first refresh, due half a
// second after the page is shown; the short wait before it loads the rows of
// a highlighted entry or the details of a tile), no dial step is pending, no
// animation that ends is running and the items shown stay as they are for a
// while. False when that did not happen in time.
bool settlePage(QQuickItem *root, int timeoutMs = 3000);

// Waits only until the page stands where it goes: no dial step pending, no
// animation that ends running, no view moving or its highlight on its way,
// and what it shows unchanged over a step of the animations that still run
// (a spinner's, a running text's) and once it is laid out. A page fixture
// checks what its test shows, as the test left it, without bringing its
// model's waits forward; a model's wait shorter than a frame (the rest of
// its entry) it lets end. False when the page does not stand still in time.
bool settleAnimations(QQuickItem *root, int timeoutMs = 3000);

// Waits until no running text (MarqueeText) shown under the item moves: the
// running texts of a page share one beat and rest together, each at its
// start with the words that fit and an ellipsis, as a user reads the page at
// a glance. False when they did not rest in time (a run takes some seconds).
bool waitForRunningTextsToRest(QQuickItem *root, int timeoutMs = 20000);

// A page as the walk records it: settled, its running texts at rest,
// checked, and the window's picture, drawn as checked, saved to the path. A
// page that does not settle, running texts that do not rest, and a picture
// that cannot be taken or saved are "text" faults.
PageReport recordPage(QQuickWindow *window, QQuickItem *root, const QString &picturePath,
                      const PageCheckOptions &options = {});
