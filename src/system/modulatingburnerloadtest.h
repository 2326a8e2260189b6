#pragma once

#include "system/loadtest.h"

// The load test of a modulating burner: its screen shows the burner's two
// load-test datapoints and nothing besides.
class ModulatingBurnerLoadTest : public LoadTest
{
public:
    using LoadTest::LoadTest;

    // 0x5013 and 0x501B at sub-index 0, those the pool holds.
    QVector<IMetaDataPoint *> getDataPoints() override;
    QVector<IMetaDataPoint *> getExtraDataPoints() override { return {}; }
};
