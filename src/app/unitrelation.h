#pragma once

class IFunctionUnit;
class INode;

// Whether the unit is one of the node's function units (hidden ones left
// out); false when either is null.
bool nodeHoldsFunctionUnit(INode *node, IFunctionUnit *functionUnit);
