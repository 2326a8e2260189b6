#pragma once

#include <QCoreApplication>
#include <QEvent>

// Deletes the objects whose deleteLater() has been called, without running
// the rest of the event loop.
inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
