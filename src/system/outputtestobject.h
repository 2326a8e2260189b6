#pragma once

#include "system/ioutputtestobject.h"

#include <QObject>

class IDatapointPool;
class IDynamicMenuProvider;
class IServiceToolCommandHandler;

// The output test of one node, made once while the node initialises, whether
// or not the device publishes output-test records then. It holds what it is
// made from so far; the entries and the test commands are not built yet.
class OutputTestObject : public QObject, public IOutputTestObject
{
    Q_OBJECT
public:
    // The node's pool, its command forwarding and its dynamic menus; none is
    // owned.
    OutputTestObject(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                     IDynamicMenuProvider *menuProvider);
    ~OutputTestObject() override;

    IDatapointPool *getDatapointPool() const { return m_pool; }
    IServiceToolCommandHandler *getServiceToolCommandHandler() const { return m_commandHandler; }
    IDynamicMenuProvider *getDynamicMenuProvider() const { return m_menuProvider; }

private:
    IDatapointPool *m_pool;
    IServiceToolCommandHandler *m_commandHandler;
    IDynamicMenuProvider *m_menuProvider;
};
