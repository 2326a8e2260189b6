import QtQuick 2.5

// A menu of the unit's own (main menu, settings, commissioning): the
// "ListViewMenu" page over a list that wraps at both ends, so the dial turns
// through it round and round.
ListViewMenu {
    wraps: true
}
