/*
 * Base of menu descriptions: subclasses override one of the createMenuItems forms, which return an
 * empty list by default, and build rows through the append helpers. Every helper ends in
 * appendMenuItem, which refreshes visibility and either adds the row or deletes it, so the list
 * holds only rows that are visible or kept on purpose.
 */
#include "app/menudescription.h"

#include "app/menurowtable.h"
#include "app/metadatapointrepresentation.h"
#include "datapoints/idatapointpool.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"

MenuDescription::MenuDescription()
    : QObject(nullptr)
{}

MenuDescription::~MenuDescription() = default;

bool MenuDescription::hasName(const MenuDescription *other) const
{
    // Menus match by name only; a null other never matches.
    return other && m_name == other->m_name;
}

QList<QObject *> MenuDescription::createMenuItems()
{
    return QList<QObject *>();
}

QList<QObject *> MenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    Q_UNUSED(functionUnit)
    return QList<QObject *>();
}

void MenuDescription::appendMenuItem(MenuItemRepresentation *item, QList<QObject *> &list) const
{
    if (!item)
        return;
    item->updateVisibility();
    // A hidden row is deleted unless m_keepHiddenItems is set, so a caller must not use the
    // pointer it passed after this call.
    if (!item->visible() && !m_keepHiddenItems) {
        delete item;
        return;
    }
    list.append(item);
}

void MenuDescription::appendDatapointItem(IMetaDataPoint *dataPoint, QList<QObject *> &list, bool readOnly,
                                          const QString &name) const
{
    MetaDataPointRepresentation *row = MetaDataPointRepresentation::create(dataPoint, false);
    if (!row)
        return;
    row->setReadOnly(readOnly);
    if (!name.isEmpty())
        row->setName(name);
    appendMenuItem(row, list);
}

void MenuDescription::appendFunctionUnitDatapoint(IFunctionUnit *functionUnit, QList<QObject *> &list,
                                                  int objectIndex, int subIndex, bool readOnly,
                                                  const QString &name) const
{
    if (!functionUnit)
        return;
    appendDatapointItem(functionUnit->getMetaDataPoint(objectIndex, subIndex), list, readOnly, name);
}

void MenuDescription::appendInstallationDatapoint(INode *node, QList<QObject *> &list, int objectIndex,
                                                  int subIndex, bool readOnly, const QString &name) const
{
    // Every node is a datapoint pool.
    auto *pool = dynamic_cast<IDatapointPool *>(node);
    if (!pool)
        return;
    // Comparing sizes tells whether the row survived appendMenuItem, since a hidden row is
    // deleted; only then is the last item the new row, whose name becomes its editor title.
    const int before = list.size();
    appendDatapointItem(pool->getMetaDataPoint(uint16_t(objectIndex), subIndex), list, readOnly, name);
    if (list.size() > before) {
        if (auto *row = qobject_cast<MetaDataPointRepresentation *>(list.last()))
            row->setEditorTitle(row->name());
    }
}

void MenuDescription::appendRow(IFunctionUnit *functionUnit, const MenuRow &row, QList<QObject *> &list) const
{
    appendMenuItem(row.create(functionUnit), list);
}
