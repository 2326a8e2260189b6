#pragma once

// How a wizard tells its error steps whether it wants them now: 2 when the
// wizard's error step is due, 0 when it is not. Each wizard gives each of its
// two error steps one such object, which points at the wizard (not owned).
class IWizardRelevanceLevelStrategy
{
public:
    virtual ~IWizardRelevanceLevelStrategy() = default;
    virtual int getWizardRelevanceLevel() = 0;
};
