#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// A framework event addressed to this unit: its name and payload.
struct CANIPEventMessage
{
    QString command;
    QByteArray payload;
};

Q_DECLARE_METATYPE(CANIPEventMessage)
