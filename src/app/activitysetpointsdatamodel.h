#pragma once

#include "app/datamodel.h"

class IFunctionUnit;

// The screen of a zone's six activity temperatures, for heating or for
// cooling (one subclass each).
//
// So far the constructors and the availability tests the menu rows ask;
// the entries come with the screen itself.
class ActivitySetpointsDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit ActivitySetpointsDataModel(IFunctionUnit *functionUnit);
    ~ActivitySetpointsDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

protected:
    // The unit's name, ": " and the translated title.
    QString unitTitle(const char *titleId) const;

private:
    IFunctionUnit *m_functionUnit;
};
