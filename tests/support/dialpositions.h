/*
 * Builds the dial positions map of a date-and-time editor from its five values, one key per dial.
 */
#pragma once

#include <QString>
#include <QVariantMap>

// The positions of a date-and-time editor's dials.
inline QVariantMap positions(int year, int month, int day, int hour, int minute)
{
    return {{QStringLiteral("year"), year},
            {QStringLiteral("month"), month},
            {QStringLiteral("day"), day},
            {QStringLiteral("hour"), hour},
            {QStringLiteral("minute"), minute}};
}
