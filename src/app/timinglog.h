#pragma once

#include <QLoggingCategory>

// Time stamps of what a user waits for: each key press the program takes
// ("key <code>") and each page put up ("page <address>"), at debug level in
// the category "tavrino.timing", which is off unless QT_LOGGING_RULES turns it
// on (the benchmark does, to time start-up and navigation by the frames that
// follow).
Q_DECLARE_LOGGING_CATEGORY(timingLog)
