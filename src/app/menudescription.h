#pragma once

#include <QList>
#include <QObject>
#include <QString>

class IFunctionUnit;
class IMetaDataPoint;
class INode;
class MenuItemRepresentation;
struct MenuRow;

// A menu of the unit: its unique name, the QML screen it is shown on, how it
// is opened, its title and help text, and how its rows are built. It holds
// no rows itself: each createMenuItems call builds new ones, which the caller
// takes over. Descriptions are made once by the MenuDescriptionManager and
// never change afterwards.
class MenuDescription : public QObject
{
    Q_OBJECT
public:
    MenuDescription();
    ~MenuDescription() override;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // Without folder and suffix, e.g. "ListViewMenu".
    QString screenName() const { return m_screenName; }
    void setScreenName(const QString &screenName) { m_screenName = screenName; }
    // Built and opened for one function unit; its open menu refreshes values.
    bool isFunctionUnitBased() const { return m_functionUnitBased; }
    void setFunctionUnitBased(bool functionUnitBased) { m_functionUnitBased = functionUnitBased; }
    // Rows that do not apply stay in the list, invisible, instead of being dropped.
    bool keepsHiddenItems() const { return m_keepHiddenItems; }
    void setKeepHiddenItems(bool keepHiddenItems) { m_keepHiddenItems = keepHiddenItems; }
    // Opened as a wizard.
    bool isWizard() const { return m_wizard; }
    void setWizard(bool wizard) { m_wizard = wizard; }

    // Whether both are named exactly alike (letter case counts, unlike the
    // registry's lookup).
    bool hasName(const MenuDescription *other) const;

    // Translated.
    virtual QString title() const = 0;
    virtual QString description() const = 0;
    // The rows of a menu not bound to a function unit; none by default.
    virtual QList<QObject *> createMenuItems();
    // The rows for one function unit; none by default.
    virtual QList<QObject *> createMenuItems(IFunctionUnit *functionUnit);

    // Brings the row's visibility up to date and appends it; a row that does
    // not apply is deleted instead, unless hidden rows are kept.
    void appendMenuItem(MenuItemRepresentation *item, QList<QObject *> &list) const;
    // Appends the row of the datapoint's kind, read-only or settable as
    // given, under the name given (the dictionary's name when empty).
    void appendDatapointItem(IMetaDataPoint *dataPoint, QList<QObject *> &list, bool readOnly,
                             const QString &name) const;
    // The same for the unit's datapoint; sub-index -1 is the unit's own.
    void appendFunctionUnitDatapoint(IFunctionUnit *functionUnit, QList<QObject *> &list, int objectIndex,
                                     int subIndex, bool readOnly, const QString &name) const;
    // The same for a setting of the whole installation that the node keeps
    // (the installer's details, the energy prices): its editor is titled
    // with the row's name alone, without the appliance's.
    void appendInstallationDatapoint(INode *node, QList<QObject *> &list, int objectIndex, int subIndex,
                                     bool readOnly, const QString &name) const;
    // Appends the rows of a menu table (app/menurowtable.h) for the unit, in
    // the table's order: each made over the unit's datapoint with its order,
    // access and rules, then appended as appendMenuItem does. A row whose
    // datapoint the unit lacks is left out.
    template <class Rows> void appendRows(IFunctionUnit *functionUnit, const Rows &rows, QList<QObject *> &list) const
    {
        for (const MenuRow &row : rows)
            appendRow(functionUnit, row, list);
    }
    void appendRow(IFunctionUnit *functionUnit, const MenuRow &row, QList<QObject *> &list) const;

private:
    QString m_name;
    QString m_screenName;
    bool m_functionUnitBased = false;
    bool m_keepHiddenItems = false;
    bool m_wizard = false;
};
