#pragma once

#include "hardware/vx7peripheralcontroller.h"

#include <optional>

class QEvent;

// The code and priority of the current error an ErrorPriorityEvent carries,
// for the peripheral controller's error LED, which sits below the event's
// layer; empty for any other event. An event without an entry reads as no
// error.
std::optional<VX7PeripheralController::ErrorPriority> readErrorPriority(const QEvent &event);
