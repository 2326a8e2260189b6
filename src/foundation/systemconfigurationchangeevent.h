#pragma once

#include "foundation/configurationchangetype.h"
#include "foundation/hmievent.h"

class DomainObject;

// The discovered installation changed: a node or function unit was added,
// deactivated or updated.
class SystemConfigurationChangeEvent : public HMIEvent
{
public:
    explicit SystemConfigurationChangeEvent(DomainObject *changedObject = nullptr,
                                            ConfigurationChangeType changeType = ConfigurationChangeType::Added);

    static int eventType();

    // Not owned; may be null.
    DomainObject *getDomainObject() const { return m_changedObject; }
    ConfigurationChangeType getChangeType() const { return m_changeType; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;

    DomainObject *m_changedObject;
    ConfigurationChangeType m_changeType;
};
