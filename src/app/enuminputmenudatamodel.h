#pragma once

#include "app/genericmenudatamodel.h"

#include <QMap>

class IMetaDataPointEnum;

// A one-level menu over the values of one enumeration datapoint, from its
// minimum to its maximum: one entry per value, the current one checked and
// highlighted. Selecting an entry writes its value and closes the menu.
// Subclasses give the values their descriptions and icons.
class EnumInputMenuDataModel : public GenericMenuDataModel
{
    Q_OBJECT
public:
    // The datapoint is not owned; without one the menu is empty.
    explicit EnumInputMenuDataModel(IMetaDataPointEnum *dataPoint);
    ~EnumInputMenuDataModel() override;

    void onEntry() override;
    void activateItem(MenuItemRepresentation *item) override;

    // A later pair for the same value replaces the earlier one.
    void setValueDescription(int value, const QString &text);
    void setValueIcon(int value, const QString &iconName);
    // Empty when none is stored.
    QString valueIcon(int value) const;

protected:
    virtual void populateValueDescriptions() {}
    virtual void populateValueIcons() {}
    void populateEnumItems();

    IMetaDataPointEnum *dataPoint() const { return m_dataPoint; }

private:
    IMetaDataPointEnum *m_dataPoint;
    QMap<int, QString> m_valueDescriptions;
    QMap<int, QString> m_valueIcons;
};
