#pragma once

#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "bus/simulatedclocks.h"
#include "simulationfiles.h"

// The sample installation the program runs on with "--sim": a private copy
// of its simulation files, the simulation on them, and a bus query handler
// that asks the simulation.
class SampleSimulation
{
public:
    // The appliances' clocks run on the given monotonic clock (empty: the
    // process's).
    explicit SampleSimulation(SimulatedClocks::Monotonic monotonic = SimulatedClocks::Monotonic());
    SampleSimulation(const SampleSimulation &) = delete;
    SampleSimulation &operator=(const SampleSimulation &) = delete;

    SimulationFiles files;
    BusQuerySimulation simulation;
    BusQueryHandler handler;
};
