#include "samplesimulation.h"

SampleSimulation::SampleSimulation()
    : files(SimulationFiles::sample())
    , simulation(files.directoryPath())
{
    handler.setBusQuery(&simulation);
}
