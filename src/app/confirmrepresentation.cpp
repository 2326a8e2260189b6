/*
 * Base menu row that pushes a model made by a subclass onto the confirmation page, whose name is
 * fixed at construction.
 */
#include "app/confirmrepresentation.h"

#include "app/openscreen.h"

ConfirmRepresentation::ConfirmRepresentation()
    : MenuItemRepresentation(nullptr)
    , m_pageName(QStringLiteral("ConfirmScreen"))
{}

void ConfirmRepresentation::openConfirmation(const std::shared_ptr<DataModel> &model) const
{
    openScreen(model, m_pageName);
}
