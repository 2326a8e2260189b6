#pragma once

class DataModel;

// Writes the simulation settings and exports them to the USB stick, telling
// the user on the model's page: saving, then saved or failed.
void saveSimulationSettingsWithNotices(DataModel &model);
