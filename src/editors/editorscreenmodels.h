#pragma once

// The editors layer's hook: hands the makers of this layer's screen models
// that menu rows open (heating curve, screed drying, schedules, datapoint
// search) to the ScreenModelFactory and its datapoint editors to the
// EditorFactory (the enumeration editor, which opens the gas type an
// appliance asks for, and the numeric editor on its list or barrel page).
void registerEditorScreenModels();
