#pragma once

class QQuickItem;

// Waits until no running text (MarqueeText) shown under the item moves: the
// running texts of a page share one beat and rest together, each at its
// start with the words that fit and an ellipsis, as a user reads the page at
// a glance. False when they did not rest in time (a run takes some seconds).
bool waitForRunningTextsToRest(QQuickItem *root, int timeoutMs = 20000);
