#pragma once

#include <QEvent>
#include <QString>

// Gives a class its own Qt event type, registered on first use and kept in
// the class's static slot. The numbers are process-local.
int registeredEventType(int &slot);

// A domain event sent through the HMI event hub. Every concrete class has a
// registered type of its own, can copy itself and describes itself as text.
class HMIEvent : public QEvent
{
public:
    ~HMIEvent() override;

    // A heap copy with the same type and fields, owned by the caller.
    virtual HMIEvent *clone() const = 0;
    virtual QString toString() const = 0;

protected:
    explicit HMIEvent(int type);
    HMIEvent(const HMIEvent &other) = default;
    HMIEvent &operator=(const HMIEvent &other) = default;
};
