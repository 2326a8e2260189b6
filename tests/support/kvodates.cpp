#include "kvodates.h"

KVODate kvoDate(int year, int month, int day, int hour, int minute, int second)
{
    KVODate d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    d.second = second;
    return d;
}
