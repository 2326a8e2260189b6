#pragma once

#include "foundation/configurationchangetype.h"
#include "foundation/domainobject.h"
#include "system/systemconfigurationassembler.h"
#include "system/systemdiscoverystructure.h"

#include <QObject>

class FunctionUnitMapper;

// Keeps the model of the installation in step with discovery: compares every
// new structure with the one applied last, by the devices' serial numbers,
// and has the assembler deactivate, add or update nodes; every change the
// assembler makes is posted to the HMI event hub as a
// SystemConfigurationChangeEvent, in the order it was made.
class SystemConfigurationChangeHandler : public QObject
{
    Q_OBJECT
public:
    // The registry is not owned.
    explicit SystemConfigurationChangeHandler(FunctionUnitMapper *registry, QObject *parent = nullptr);
    ~SystemConfigurationChangeHandler() override;

    // The structure applied last; empty before the first.
    const SystemDiscoveryStructure &getSystemConfiguration() const { return m_systemConfiguration; }

public slots:
    // A structure equal to the last one changes nothing. Otherwise every
    // device gone is deactivated first, then each new or changed device is
    // added or updated, in list order; the structure becomes the last one.
    void onSystemConfigurationChanged(SystemDiscoveryStructure newConfiguration);
    void postSystemConfigurationChangedEvent(DomainObject *changedObject, ConfigurationChangeType changeType);

private:
    SystemDiscoveryStructure m_systemConfiguration;
    SystemConfigurationAssembler m_assembler;
};
