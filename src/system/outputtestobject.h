#pragma once

#include "system/ioutputtestobject.h"

#include <QObject>
#include <QStringList>

#include <vector>

class IDatapointPool;
class IDynamicMenuProvider;
class IServiceToolCommandHandler;
class OutputTestEntry;

// The output test of one node, made once while the node initialises, whether
// or not the device publishes output-test records then. It names each
// actuator the device lists, from its own name tables or from the dictionary,
// and offers the command values of the actuator's value list. The texts are
// translated each time the entries are built, in the language then active.
class OutputTestObject : public QObject, public IOutputTestObject
{
    Q_OBJECT
public:
    // Name tables by category: pumps, valves, status outputs, backup
    // heaters, fan.
    static constexpr int Categories = 5;
    static constexpr int ValueLists = 5;

    // The node's pool, its command forwarding and its dynamic menus; none is
    // owned.
    OutputTestObject(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                     IDynamicMenuProvider *menuProvider);
    ~OutputTestObject() override;

    bool startOutputTest() override;
    bool stopOutputTest() override;
    QList<std::shared_ptr<IOutputTestEntry>> entries() override;

    IDatapointPool *getDatapointPool() const { return m_pool; }
    IServiceToolCommandHandler *getServiceToolCommandHandler() const { return m_commandHandler; }
    IDynamicMenuProvider *getDynamicMenuProvider() const { return m_menuProvider; }

private:
    // The name tables and the command-value lists in the active language.
    void translateTables();
    void nameEntry(OutputTestEntry &entry) const;
    // The zone's name and, when the device tells it, its letter code after
    // the entry's name; the name as it was when the zone has no name.
    void addZoneSuffix(OutputTestEntry &entry) const;

    IDatapointPool *m_pool;
    IServiceToolCommandHandler *m_commandHandler;
    IDynamicMenuProvider *m_menuProvider;
    std::vector<QStringList> m_nameTables;
    std::vector<QStringList> m_commandValueLists;
    QList<std::shared_ptr<IOutputTestEntry>> m_entries;
};
