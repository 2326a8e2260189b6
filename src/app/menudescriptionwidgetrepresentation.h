#pragma once

#include "app/staticmenurepresentation.h"
#include "appliance/rule.h"

#include <QList>

// A row of a function unit's menu that opens a further menu for that unit,
// shown by its visibility rules. Without a unit it always applies.
class MenuDescriptionWidgetRepresentation : public StaticMenuRepresentation
{
    Q_OBJECT
public:
    MenuDescriptionWidgetRepresentation(const QString &menuName, IFunctionUnit *functionUnit);

    const QList<Rule> &rules() const { return m_rules; }
    // Subclasses and menu builders add the rules, in order.
    void appendRule(const Rule &rule) { m_rules.append(rule); }

    bool isAvailable() override;

private:
    QList<Rule> m_rules;
};
