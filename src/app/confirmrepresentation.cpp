#include "app/confirmrepresentation.h"

#include "app/navigationmanager.h"
#include "app/screen.h"
#include "foundation/makeunique.h"

ConfirmRepresentation::ConfirmRepresentation()
    : MenuItemRepresentation(nullptr)
    , m_pageName(QStringLiteral("ConfirmScreen"))
{}

void ConfirmRepresentation::openConfirmation(const std::shared_ptr<DataModel> &model) const
{
    if (!model)
        return;
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, m_pageName),
                                             NavigationRequest(10, nullptr));
}
