#pragma once

// The editors layer's hook: hands the makers of this layer's screen models
// that menu rows open (heating curve, screed drying, schedules, datapoint
// search) to the ScreenModelFactory and its datapoint editors to the
// EditorFactory, one editor per kind of datapoint: enumeration (also the gas
// type an appliance asks for) and zone icon on "EnumParameterScreen",
// numeric on its list or barrel page, text on "TextInputScreen", timestamp
// on "SetTimestampScreen", time of day and time left until a timestamp on
// "TimeOfDayScreen", structure on "ListViewMenu".
void registerEditorScreenModels();
