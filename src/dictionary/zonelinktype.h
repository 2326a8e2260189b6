#pragma once

#include <QObject>

// Outcome of linking a zone to its controller.
class ZoneLinktype : public QObject
{
    Q_OBJECT

public:
    enum ZoneLinktypeEnum {
        Unknown = 0,
        Succeeded = 1,
        Failed = 2,
    };
    Q_ENUM(ZoneLinktypeEnum)

    explicit ZoneLinktype(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
