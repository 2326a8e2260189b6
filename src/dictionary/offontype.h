/*
 * Wraps a two-valued switch enum in a QObject so Q_ENUM can publish its names.
 */
#pragma once

#include <QObject>

// A switch.
class OffOnType : public QObject
{
    Q_OBJECT

public:
    enum OffOnTypeEnum {
        Off = 0,
        On = 1,
    };
    Q_ENUM(OffOnTypeEnum)

    explicit OffOnType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
