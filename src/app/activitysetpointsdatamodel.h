#pragma once

#include "app/datamodel.h"

#include <QStringList>

#include <cstdint>

class IFunctionUnit;

// The screen of a zone's six activity temperatures, for heating or for
// cooling (one subclass each), on "ListViewMenu": one numeric entry per
// activity; the cursor starts on the activity in force and the description
// names it.
class ActivitySetpointsDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit ActivitySetpointsDataModel(IFunctionUnit *functionUnit);
    ~ActivitySetpointsDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

    // Selects the row and opens its editor.
    Q_INVOKABLE void setSelectedIndex(int index);

    void onEntry() override;
    void onBackReEntry() override;
    void onConfirmReEntry() override;
    bool isRelatedToNode(INode *node) override;
    bool isRelatedToFunctionUnit(IFunctionUnit *functionUnit) override;

    // Whether the time program's number belongs to this screen.
    virtual bool isOwnProgram(uint8_t program) const = 0;

protected:
    // The unit's name, ": " and the translated title.
    QString unitTitle(const char *titleId) const;
    // The description the class starts from; the activity in force is added
    // to it on entry.
    void setClassDescription(const QString &description);

private:
    void buildEntries();
    void markCurrentActivity();
    void refreshValues();

    IFunctionUnit *m_functionUnit;
    QStringList m_defaultNames;
    QString m_classDescription;
};
