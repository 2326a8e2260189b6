#pragma once

#include "app/menuitemrepresentation.h"

#include <memory>

class DataModel;

// A menu row that opens a confirmation of an installer action on the
// confirmation page; subclasses give the texts and the model.
class ConfirmRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    ConfirmRepresentation();

    QString pageName() const { return m_pageName; }

protected:
    // Pushes the model on the page as user navigation; a null model (no
    // maker registered) shows nothing.
    void openConfirmation(const std::shared_ptr<DataModel> &model) const;

private:
    QString m_pageName;
};
