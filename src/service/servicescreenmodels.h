#pragma once

// The service layer's hook: hands the makers of this layer's screen models
// that menu rows open (the system bus detection, the energy counter reset,
// the error history, the step sequences and the gas calibration wizard) and
// those appliance events open (service notification, load test, auto
// filling, gas calibration) to the ScreenModelFactory.
void registerServiceScreenModels();
