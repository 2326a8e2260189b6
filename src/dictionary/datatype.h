/*
 * QObject wrapper of the enum of value kinds that screens edit or show. Q_ENUM registers it with
 * the meta-object system so that names and values can be looked up at run time.
 */
#pragma once

#include <QObject>

// Kinds of value a screen edits or shows.
class DataType : public QObject
{
    Q_OBJECT

public:
    enum DataTypeEnum {
        Unknown = 0,
        Text = 1,
        Enum = 2,
        Number = 3,
        Schedule = 4,
        HeatingCurve = 5,
        Timestamp = 6,
        Bitfield = 7,
        Struct = 8,
        NumberCode4Time = 9,
    };
    Q_ENUM(DataTypeEnum)

    explicit DataType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
