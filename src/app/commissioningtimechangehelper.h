#pragma once

#include "appliance/systemtimechangelistener.h"

#include <QObject>

class IDatabaseManager;

// Notes for the commissioning wizard that the system time has been set:
// every system-time change sets settings entry 37 to "true".
class CommissioningTimeChangeHelper : public QObject
{
    Q_OBJECT
public:
    // Starts watching the system time and listening on the HMI event hub.
    // The settings go to the given database (not owned), or to the
    // process-wide one when it is null.
    explicit CommissioningTimeChangeHelper(IDatabaseManager *database = nullptr);
    ~CommissioningTimeChangeHelper() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SystemTimeChangeListener m_listener;
    IDatabaseManager *m_database;
};
