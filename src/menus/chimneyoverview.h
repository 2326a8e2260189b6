#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// The home-screen tile of a running load test, over the installation's
// producer (else the first zone): the load-test mode of its node (0x50AC) as
// value, blinking while the unit's load test runs; selecting it opens the
// load-test menu. The constructor runs init().
class ChimneyOverview : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    explicit ChimneyOverview(FunctionUnit *unit);
    ~ChimneyOverview() override;

    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateBigItem() override;
};
