#pragma once

// Hands the makers of this layer's screen models that menu rows open (heating
// curve, screed drying, schedules, datapoint search) to the
// ScreenModelFactory.
void registerEditorScreenModels();
