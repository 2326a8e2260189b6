#pragma once

// Hands the makers of this layer's screen models that menu rows open (the
// system bus detection and the energy counter reset) to the
// ScreenModelFactory.
void registerServiceScreenModels();
