#pragma once

#include "app/menudescription.h"

// A menu with a title and nothing else, for a tile to open.
class StubMenu : public MenuDescription
{
public:
    QString title() const override { return QStringLiteral("Stub"); }
    QString description() const override { return QString(); }
};
