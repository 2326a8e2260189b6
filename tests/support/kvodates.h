#pragma once

#include "foundation/kvodate.h"

#include <QMetaType>

// A date and time from its six fields, for test data. The program fills a
// KVODate field by field and has no use for such a constructor.
KVODate kvoDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Dates as columns of Qt Test data tables.
Q_DECLARE_METATYPE(KVODate)
