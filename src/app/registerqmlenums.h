#pragma once

// Makes the enumerations that QML files import known to the QML engine; called
// once at start-up, before any QML is loaded.
void registerQmlEnums();
