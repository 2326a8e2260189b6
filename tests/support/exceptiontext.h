#pragma once

#include <QString>

#include <exception>

// The text of the error a bus access hands to a call-back; empty for none.
inline QString exceptionText(const std::exception_ptr &error)
{
    if (!error)
        return QString();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromLatin1(e.what());
    }
    return QString();
}
