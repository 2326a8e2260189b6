#pragma once

class IDeairObject;
class ILoadTest;
class IServiceObject;

// A unit that produces heat.
class IProducer
{
public:
    virtual ~IProducer() = default;

    // Null for a unit without one.
    virtual ILoadTest *getLoadTest() = 0;
    virtual ILoadTest *getCombustionLoadTest() = 0;
    virtual bool isModulatingBurner() = 0;
    virtual IServiceObject *getServiceObject() = 0;
    // A new object, owned by the caller.
    virtual IDeairObject *createDeairObject() = 0;
};
