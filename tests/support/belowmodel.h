#pragma once

#include "app/datamodel.h"

#include <QStringList>

// The screen below an editor in page tests: it records how the editor left
// ("back" or "confirm"), one entry per return.
class BelowModel : public DataModel
{
    Q_OBJECT
public:
    BelowModel() : DataModel(QStringLiteral("Below"), QString()) {}
    void onBackReEntry() override { returns << QStringLiteral("back"); }
    void onConfirmReEntry() override { returns << QStringLiteral("confirm"); }

    QStringList returns;
};
