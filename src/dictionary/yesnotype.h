/*
 * Wraps a two-valued yes/no enum in a QObject so Q_ENUM can publish its names.
 */
#pragma once

#include <QObject>

// A yes/no answer.
class YesNoType : public QObject
{
    Q_OBJECT

public:
    enum YesNoTypeEnum {
        No = 0,
        Yes = 1,
    };
    Q_ENUM(YesNoTypeEnum)

    explicit YesNoType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
