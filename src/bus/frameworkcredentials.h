#pragma once

// The authentication values this program presents to the plug-in framework
// with its CANIP requests. They are credentials, so none is built into the
// code: each comes from the unit's device configuration ("DeviceConfig.json"
// beside the program, which the program only reads), held as a text of a
// whole number, and is never logged. A unit whose configuration has no entry
// presents the framework's default.
class FrameworkCredentials
{
public:
    // Single datapoint reads and writes through the framework's router and the
    // sibling bus plug-in: "CanipDatapointAuthentication", default 1.
    static int datapointAuthentication();
    // Messages of the CANIP message path: "CanipMessageAuthentication",
    // default 0.
    static int messageAuthentication();
};
