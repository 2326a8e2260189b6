/*
 * Wraps the upcoming-service kind enum in a QObject; the constructor is defined in the matching
 * source file.
 */
#pragma once

#include <QObject>

// Kind of the next service due.
class TypeServiceUpcoming : public QObject
{
    Q_OBJECT

public:
    enum TypeServiceUpcomingEnum {
        NONE = 0,
        A = 1,
        B = 2,
        C = 3,
        Custom = 4,
    };
    Q_ENUM(TypeServiceUpcomingEnum)

    explicit TypeServiceUpcoming(QObject *parent = nullptr);
};
