/*
 * Holds one trend log line as name and value text for QML; each setter stores and signals only
 * when the new text differs.
 */
#include "system/errortrendlogentry.h"

ErrorTrendLogEntry::ErrorTrendLogEntry(const QString &name, const QString &value)
    : QObject(nullptr)
    , m_name(name)
    , m_value(value)
{}

ErrorTrendLogEntry::~ErrorTrendLogEntry() = default;

void ErrorTrendLogEntry::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void ErrorTrendLogEntry::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}
