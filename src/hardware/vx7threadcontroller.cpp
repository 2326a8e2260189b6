#include "hardware/vx7threadcontroller.h"

#include <QMetaType>

VX7ThreadController::VX7ThreadController(WatchDogFailureFunctor *failureFunctor)
    : QObject(nullptr)
    , m_failureFunctor(failureFunctor)
{
    // Button lists travel from the input threads through queued connections.
    qRegisterMetaType<QVector<int>>("QVector<int>");
}

VX7ThreadController::~VX7ThreadController() = default;

void VX7ThreadController::startThreads()
{
}

void VX7ThreadController::stopThreads()
{
}

void VX7ThreadController::turnBackLightOn()
{
}

void VX7ThreadController::turnBackLightOff()
{
}

void VX7ThreadController::buttonPressed(int buttonId, int pressType, unsigned int count)
{
    emit handleButtonPressed(buttonId, pressType, count);
}

void VX7ThreadController::buttonPressed(QVector<int> buttonIDs)
{
    emit handleButtonPressed(buttonIDs);
}

void VX7ThreadController::buttonVeryLongPressed(int buttonID)
{
    emit handleButtonVeryLongPressed(buttonID);
}

void VX7ThreadController::MagEncoderChrashed()
{
    emit handleMagEncoderChrashed();
}
