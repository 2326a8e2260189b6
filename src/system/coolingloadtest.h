#pragma once

#include "system/loadtest.h"

// The load test of a heat pump: besides the modes of every producer, cooling,
// unless the producer offers its own list (0x504D).
class CoolingLoadTest : public LoadTest
{
    Q_OBJECT
public:
    using LoadTest::LoadTest;

    QStringList availableModes() override;
};
