#pragma once

#include "fakedeviceroot.h"
#include "simulationfiles.h"

#include <QString>
#include <QTemporaryDir>

// What a test that runs the whole program on the sample installation ("--sim")
// sets up around it: device files of its own, the sample's simulation files
// as the working directory, an empty folder for the files beside the program
// (settings, device configuration) and the three resource bundles. Going, it
// undoes that and resets the process-wide services the program left; the
// program goes first.
class SampleProgramEnvironment
{
public:
    SampleProgramEnvironment();
    ~SampleProgramEnvironment();
    SampleProgramEnvironment(const SampleProgramEnvironment &) = delete;
    SampleProgramEnvironment &operator=(const SampleProgramEnvironment &) = delete;

    // Whether all of it was set up; what failed is said with a warning.
    bool isReady() const { return m_ready; }
    const SimulationFiles &simulation() const { return m_simulation; }
    // A file beside the program.
    QString settingsPath(const QString &name) const { return m_settingsFolder.filePath(name); }

private:
    FakeDeviceRoot m_devices;
    SimulationFiles m_simulation{SimulationFiles::sample()};
    QTemporaryDir m_settingsFolder;
    QString m_previousDirectory;
    bool m_ready = false;
};
