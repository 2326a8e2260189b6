import QtQuick 2.5
import "."

// The highlight behind the current row of every list.
Rectangle {
    color: Style.menuRowHighlightColor
}
