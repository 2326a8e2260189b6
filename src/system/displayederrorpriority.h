#pragma once

#include <cstdint>

// Whether an error of this priority is shown to the user: lockouts (0),
// blocking errors (3) and attention errors (6).
inline bool isDisplayedErrorPriority(uint8_t priority)
{
    return priority == 0 || priority == 3 || priority == 6;
}
