#pragma once

#include "bus/ibusquery.h"

// For bus accesses whose answer is known at once (the simulation files, a
// table in memory, the test bus): the asynchronous forms of IBusQuery must
// still call back later, once, from the caller's event loop. These deliver an
// answer that way; a failure arrives as a std::runtime_error with the text.
namespace DeferredAnswer {

void read(BusReadCallback callback, bool ok, const QByteArray &value, const char *failureText);
void write(BusWriteCallback callback, bool ok, const char *failureText);

} // namespace DeferredAnswer
