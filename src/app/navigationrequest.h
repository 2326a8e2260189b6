#pragma once

class INode;

// Passed with every screen push: the bus node whose event caused it (null for
// the user's own navigation) and its priority, 10 for the user's own
// navigation and every other push, 1 to 9 for redirections caused by
// appliance events. The manager never compares priorities; the model on top
// decides whether it may be covered.
class NavigationRequest
{
public:
    static constexpr int UserPriority = 10;

    NavigationRequest(int priority, INode *node)
        : node(node)
        , priority(priority)
    {}

    INode *node;
    int priority;
};
