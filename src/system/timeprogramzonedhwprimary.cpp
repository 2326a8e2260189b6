/*
 * Builds the primary hot-water zone's three week programs from day object 0x363E, with 0x3653 as
 * the selected-schedule index. The activity names and the two temperatures are filled before the
 * weeks are appended, and the weeks then show those lists. The live set-point datapoints come from
 * the same two indexes, in the same order, for any program.
 */
#include "system/timeprogramzonedhwprimary.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "dictionary/datapointindexes.h"

#include <limits>

namespace {

constexpr int DhwFirstDayObject = 0x363E;
constexpr int DhwPrograms = 3;
constexpr uint16_t DhwSelectedSchedule = 0x3653;
// The temperatures of activities 0 and 1.
constexpr uint16_t SetPoints[] = {0x3655, 0x3654};

} // namespace

TimeProgramZoneDHWPrimary::TimeProgramZoneDHWPrimary(IFunctionUnit *unit)
    : SelectableTimeProgram(unit, DhwFirstDayObject, DhwSelectedSchedule)
{
    updateActivities();
    updateSetPoints();
    appendWeeks<TimeProgramSwitchPoint>(DhwPrograms);
}

std::vector<IMetaDataPointNumeric *> TimeProgramZoneDHWPrimary::getActivitySetPoints(uint8_t)
{
    std::vector<IMetaDataPointNumeric *> setPoints;
    if (!m_unit)
        return setPoints;
    for (uint16_t index : SetPoints)
        setPoints.push_back(dynamic_cast<IMetaDataPointNumeric *>(m_unit->getMetaDataPoint(index, -1)));
    return setPoints;
}

void TimeProgramZoneDHWPrimary::updateActivities()
{
    m_activityNames.clear();
    auto *activity =
        m_unit ? dynamic_cast<IMetaDataPointEnum *>(m_unit->getMetaDataPoint(
                     DatapointIndex::DhwPrimaryCurrentActivity, DatapointIndex::DhwPrimaryCurrentActivitySubIndex))
               : nullptr;
    if (activity)
        m_activityNames = QStringList {activity->getDescriptionOfValue(1), activity->getDescriptionOfValue(2)};
}

void TimeProgramZoneDHWPrimary::updateSetPoints()
{
    m_activitySetPoints.clear();
    if (!m_unit)
        return;
    for (uint16_t index : SetPoints) {
        auto *setPoint = dynamic_cast<IMetaDataPointNumeric *>(m_unit->getMetaDataPoint(index, -1));
        bool ok = false;
        // Example: if 0x3655 is missing and 0x3654 reads 55, the list becomes [NaN, 55], so 55
        // stays with activity 1.
        const double value = setPoint ? setPoint->getValue(&ok, 0) : 0.0;
        // A placeholder keeps the next activity at its place.
        m_activitySetPoints.append(ok ? value : std::numeric_limits<double>::quiet_NaN());
    }
}
