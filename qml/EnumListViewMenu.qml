import QtQuick 2.5
import "Modules"

// The menu over the values of one enumeration (the operating modes): the
// hint names the current value with its icon, each row is one value, the
// current one checked. Select writes the highlighted value through the
// model, which then closes the menu; back leaves without writing.
ListViewMenu {
    objectName: "enumListViewMenu"
}
