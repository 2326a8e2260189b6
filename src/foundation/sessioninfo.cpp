#include "foundation/sessioninfo.h"

SessionInfo *SessionInfo::instance()
{
    // Never deleted: it may be asked for while static objects are destroyed.
    static SessionInfo *session = new SessionInfo();
    return session;
}

SessionInfo::~SessionInfo() = default;

SessionRecord SessionInfo::getSessionRecord() const
{
    return {m_secondText, m_thirdText, m_secondNumber, m_firstText, m_firstNumber};
}

void SessionInfo::setSessionRecord(const SessionRecord &record)
{
    m_secondText = record.text1;
    m_thirdText = record.text2;
    m_secondNumber = record.number1;
    m_firstText = record.text3;
    m_firstNumber = record.number2;
}
