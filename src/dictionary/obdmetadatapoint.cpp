#include "dictionary/obdmetadatapoint.h"

#include "foundation/logger.h"

ObdMetaDataPoint::~ObdMetaDataPoint() = default;

ObdMetaDataPointNumeric::ObdMetaDataPointNumeric(uint32_t type, uint32_t index, uint32_t subIndex)
    : ObdMetaDataPoint(type)
{
    Index = index;
    SubIndex = subIndex;
    const bool numeric = (type >= ObdDataType::I8 && type <= ObdDataType::Real32) || type == ObdDataType::U64;
    if (!numeric)
        LOGF(LogLevel::Error, "Invalid numeric datatype: %d", static_cast<int>(type));
}
