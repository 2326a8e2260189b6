#pragma once

#include "app/menuitemrepresentation.h"

class FunctionUnit;

// A menu entry that stands for one function unit: the unit's name, and the
// display name of its device as the section it is listed under.
class FunctionGroupRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
    Q_PROPERTY(QString parentName READ parentName WRITE setParentName NOTIFY parentNameChanged)

public:
    // The unit is not owned; null gives the generic texts.
    explicit FunctionGroupRepresentation(FunctionUnit *unit);
    ~FunctionGroupRepresentation() override;

    FunctionUnit *functionUnit() const { return m_unit; }
    QString parentName() const { return m_parentName; }

public slots:
    void setParentName(const QString &parentName);

signals:
    void parentNameChanged(const QString &parentName);

private:
    FunctionUnit *m_unit;
    QString m_parentName;
};
