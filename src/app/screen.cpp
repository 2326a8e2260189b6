/*
 * Forwards a screen's life-cycle calls to its shared data model, logging an error and doing
 * nothing when the model is null; the queries answer fixed values instead.
 */
#include "app/screen.h"

#include "app/datamodel.h"
#include "foundation/logger.h"

Screen::Screen(const std::shared_ptr<DataModel> &dataModel, const QString &qmlName)
    : QObject(nullptr)
    , m_dataModel(dataModel)
    , m_qmlName(qmlName)
{}

Screen::~Screen() = default;

void Screen::onEntry()
{
    // The model may be absent, so each hook checks for it before calling through.
    if (!m_dataModel) {
        LOGF(LogLevel::Error, "Screen::onEntry tries to access DataModel NULL ptr");
        return;
    }
    m_dataModel->screenEntered();
}

void Screen::onBackReEntry()
{
    if (!m_dataModel) {
        LOGF(LogLevel::Error, "Screen::onReEntry tries to access DataModel NULL ptr");
        return;
    }
    m_dataModel->screenBackReEntered();
}

void Screen::onConfirmReEntry()
{
    if (!m_dataModel) {
        LOGF(LogLevel::Error, "Screen::onReEntry tries to access DataModel NULL ptr");
        return;
    }
    m_dataModel->screenConfirmReEntered();
}

void Screen::onExit()
{
    if (!m_dataModel) {
        LOGF(LogLevel::Error, "Screen::onExit tries to access DataModel NULL ptr");
        return;
    }
    m_dataModel->screenExited();
}

void Screen::onFinish()
{
    if (!m_dataModel) {
        LOGF(LogLevel::Error, "Screen::onFinish tries to access DataModel NULL ptr");
        return;
    }
    m_dataModel->screenFinished();
}

void Screen::publishProperties()
{
    if (!m_dataModel) {
        LOGF(LogLevel::Error, "Screen::publishProperties tries to access DataModel NULL ptr");
        return;
    }
    m_dataModel->publishProperties();
}

bool Screen::confirmNavigationRequest(const NavigationRequest &request)
{
    // Without a model nothing objects, so the navigation goes ahead.
    return m_dataModel ? m_dataModel->confirmNavigationRequest(request) : true;
}

bool Screen::isSameAs(const Screen *other) const
{
    // Two screens compare only through their models, so a missing model on either side makes them
    // differ, even when both screens lack one.
    if (!other || !m_dataModel || !other->m_dataModel)
        return false;
    return m_dataModel->isSameAs(other->m_dataModel);
}

bool Screen::isInSequence() const
{
    // A screen without a model is not part of any sequence.
    return m_dataModel ? m_dataModel->isInSequence() : false;
}
