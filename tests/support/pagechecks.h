#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// What a user notices first on a page, read from the items shown under the
// entry screen's root (or any item above the page): a text that is a raw
// translation id, a text cut by the box that clips it or shortened with an
// ellipsis, a character the text's font cannot draw, "--" where a value
// stands, a value field left empty although its row stands for a datapoint
// that has a value, and a status bar that does not show the time. Items
// that are hidden, or fully transparent, are not read.
// Each fault is one line naming the text and the item (its objectName, else
// its class).
QStringList pageFaults(QQuickItem *root);

// The checks of a page as a user reads it, by name:
// - "text": pageFaults above;
// - "contrast": every visible text at least 4.5 : 1 (WCAG 2 relative
//   luminance) against what is drawn under it, the items below it blended
//   in drawing order; an item that paints lines or labels itself (a gauge's
//   dial, a needle) lists them in a property `drawnStrokes`: a list of
//   {color, background (optional: the colour it paints under them itself),
//   pixelSize (optional: its labels' size)}, checked the same way;
// - "size": no text (nor painted label) drawn below 12 pixels, after the
//   shrinking of fontSizeMode and any scale;
// - "overlap": no text overlapped by another, cut by the clip of a box
//   around it or by an item drawn over it (a notification box is drawn over
//   the page on purpose; a scrolling marquee line is clipped on purpose); a
//   text wholly out of its clip, or wholly under an item, is not shown;
// - "dead end": a list shows a row, or a text where its rows would be;
// - "language": a single-word translation id ("OFF") shown as it is, and on
//   a German page an English text that no German text equals (a line of at
//   least two letters, or a part a page puts together: either side of ": ",
//   a label without its number, "CH1");
// - "title": the status bar's title is the title of the shown page's model
//   (a page's own level may follow it after " › ").
QStringList pageCheckNames();

struct PageCheckOptions
{
    bool german = false;
    // Names the installation holds (a zone's), shown as they are in every
    // language.
    QStringList names;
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

// A page as the walk records it: settled, checked, and the window's picture,
// drawn as checked, saved to the path. A picture that cannot be taken or
// saved is a "text" fault.
PageReport recordPage(QQuickWindow *window, QQuickItem *root, const QString &picturePath,
                      const PageCheckOptions &options = {});
