#pragma once

#include "menus/genericzonerepresentation.h"

#include <QTimer>

// The tile of a central-heating zone (subtypes 1 to 6): the room
// temperature as its value, the flow temperature while the room temperature
// cannot be read, and a poll of the room temperature until it can; "OFF"
// while central heating is off on the master node, the zone number in the
// header and the standby line while the first producer stands by.
class CHZoneRepresentation : public GenericZoneRepresentation
{
    Q_OBJECT
public:
    // Waits between polls: the first, and the longest.
    static constexpr int FirstPollMs = 5000;
    static constexpr int LongestPollMs = 3600 * 1000;

    // Initialises itself (initZone).
    explicit CHZoneRepresentation(FunctionUnit *unit);
    ~CHZoneRepresentation() override;

    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateDetailItems() override;

    const QTimer &pollTimer() const { return m_pollTimer; }

public slots:
    void pollRoomTemp();

private:
    QTimer m_pollTimer;
    int m_pollInterval = FirstPollMs;
};
