#pragma once

class IConsumerActivity;
class ITimeProgram;

// A unit that consumes heat on a schedule (a zone, hot water).
class IConsumer
{
public:
    virtual ~IConsumer() = default;

    // Null for a unit without one.
    virtual ITimeProgram *getTimeProgram() = 0;
    virtual IConsumerActivity *getConsumerActivity() = 0;
};
