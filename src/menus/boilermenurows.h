#pragma once

#include <QList>

class IFunctionUnit;
class MenuDescription;
class QObject;

// The rows every boiler's menu lists (gas, oil, modulating oil), in their
// order: counters, the manual heat demand and the central-heating switch.
void appendBoilerRows(const MenuDescription &description, IFunctionUnit *boiler, QList<QObject *> &rows);
