#pragma once

// The error state of one node: its current error as the node's status record
// reports it, and its error history. The node owns it.
class IErrorState
{
public:
    virtual ~IErrorState() = default;
};
