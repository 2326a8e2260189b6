/*
 * Publishes the kinds of day activity as a Qt enum, so the meta-object system and QML can read
 * them by name.
 */
#pragma once

#include <QObject>

// Kinds of activity of a time program's day.
class ActivityType : public QObject
{
    Q_OBJECT

public:
    enum ActivityTypeEnum {
        Morning = 0,
        Away = 1,
        Home = 2,
        Afternoon = 3,
        Evening = 4,
        Night = 5,
        Custom = 6,
        Delete = 7,
    };
    Q_ENUM(ActivityTypeEnum)

    explicit ActivityType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
