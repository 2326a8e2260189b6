#pragma once

// Hands the makers of this layer's screen models that menu rows open (heating
// curve, screed drying, schedules, datapoint search) to the
// ScreenModelFactory, and the enumeration editor's (the gas-type selection an
// appliance asks for) to the domain-event interaction handler.
void registerEditorScreenModels();
