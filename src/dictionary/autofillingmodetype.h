/*
 * Publishes the refill modes, from disabled (0) to automatic (2), as a Q_ENUM so the modes can be
 * read by name.
 */
#pragma once

#include <QObject>

// How the installation refills its water.
class AutoFillingModeType : public QObject
{
    Q_OBJECT

public:
    enum AutoFillingModeEnum {
        AutoFillingDisabled = 0,
        AutoFillingManual = 1,
        AutoFillingAuto = 2,
    };
    Q_ENUM(AutoFillingModeEnum)

    explicit AutoFillingModeType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
