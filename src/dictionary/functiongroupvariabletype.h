#pragma once

#include <QObject>

// The lists a function group's datapoints fall into.
class FunctionGroupVariableType : public QObject
{
    Q_OBJECT

public:
    enum FunctionGroupVariableTypeEnum {
        Parameters = 0,
        Signals = 1,
        Counters = 2,
        Graphics = 3,
    };
    Q_ENUM(FunctionGroupVariableTypeEnum)

    explicit FunctionGroupVariableType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
