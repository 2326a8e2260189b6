#pragma once

// Hands the makers of this layer's screen models that menu rows open (the
// system bus detection, the energy counter reset, the error history and the
// step sequences) to the ScreenModelFactory.
void registerServiceScreenModels();
