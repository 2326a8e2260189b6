/*
 * Constructs the header exception, handing its text to std::runtime_error.
 */
#include "bus/canipheadererror.h"

CANIPHeaderError::CANIPHeaderError(const char *text)
    : std::runtime_error(text)
{
}

CANIPHeaderError::~CANIPHeaderError() = default;
