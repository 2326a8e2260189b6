/*
 * Builds the simulation on a copy of the sample files and points the handler at it.
 */
#include "samplesimulation.h"

#include <utility>

SampleSimulation::SampleSimulation(SimulatedClocks::Monotonic monotonic)
    : files(SimulationFiles::sample())
    , simulation(files.directoryPath(), nullptr, std::move(monotonic))
{
    handler.setBusQuery(&simulation);
}
