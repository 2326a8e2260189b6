#pragma once

#include <QList>

class IFunctionUnit;
class MenuDescription;
class QObject;

// The rows of a buffer tank with its control strategy, in their order; the
// second sensor's temperature only for a two-sensor tank.
void appendBufferTankRows(const MenuDescription &description, IFunctionUnit *tank, QList<QObject *> &rows,
                          bool twoSensors);
