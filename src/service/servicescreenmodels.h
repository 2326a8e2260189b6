#pragma once

// Hands the makers of this layer's screen models that menu rows open (the
// system bus detection and the energy counter reset) and those appliance
// events open (service notification, load test, auto filling) to the
// ScreenModelFactory, and the gas calibration wizard's to the domain-event
// interaction handler.
void registerServiceScreenModels();
