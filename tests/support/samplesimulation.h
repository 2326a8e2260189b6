#pragma once

#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "simulationfiles.h"

// The sample installation the program runs on with "--sim": a private copy
// of its simulation files, the simulation on them, and a bus query handler
// that asks the simulation.
class SampleSimulation
{
public:
    SampleSimulation();
    SampleSimulation(const SampleSimulation &) = delete;
    SampleSimulation &operator=(const SampleSimulation &) = delete;

    SimulationFiles files;
    BusQuerySimulation simulation;
    BusQueryHandler handler;
};
