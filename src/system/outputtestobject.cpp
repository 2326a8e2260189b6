#include "system/outputtestobject.h"

OutputTestObject::OutputTestObject(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                                   IDynamicMenuProvider *menuProvider)
    : QObject(nullptr)
    , m_pool(pool)
    , m_commandHandler(commandHandler)
    , m_menuProvider(menuProvider)
{}

OutputTestObject::~OutputTestObject() = default;
