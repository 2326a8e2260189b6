#pragma once

#include "datapoints/selectabletimeprogram.h"

// The three hot-water programs of the primary hot-water circuit, over the
// circuit's day datapoints at its sub-index, with two activities named by the
// current hot-water activity's texts. A temperature that is missing or does
// not read stays in the list as not-a-number, shown as "--".
class TimeProgramZoneDHWPrimary : public SelectableTimeProgram
{
public:
    // The unit is not owned and must outlive the program.
    explicit TimeProgramZoneDHWPrimary(IFunctionUnit *unit);

    // A missing datapoint leaves a null entry at its place.
    std::vector<IMetaDataPointNumeric *> getActivitySetPoints(uint8_t program) override;
    void updateActivities() override;
    void updateSetPoints() override;
};
