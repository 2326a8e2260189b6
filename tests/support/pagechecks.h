#pragma once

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

// pageFaults once the page had time to fill in: values arrive after the page
// is shown, so the faults are read again until none is left or the time is
// up, and the last reading is returned.
QStringList settledPageFaults(QQuickItem *root, int timeoutMs = 3000);

// A page as the walk records it: once its opening animations have ended (a
// popup's body unfolds, a barrel rolls), its settled faults are read and the
// window's picture, drawn as read, is saved to the path. A picture that
// cannot be taken or saved is one more fault.
QStringList recordPage(QQuickWindow *window, QQuickItem *root, const QString &picturePath);
