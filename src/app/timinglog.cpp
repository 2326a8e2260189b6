#include "app/timinglog.h"

// Defines the category, with messages below warning off unless rules enable them.
Q_LOGGING_CATEGORY(timingLog, "tavrino.timing", QtWarningMsg)
