/*
 * Forwards the screen name and data model unchanged to the default menu item constructor.
 */
#include "app/wizarditemrepresentation.h"

WizardItemRepresentation::WizardItemRepresentation(const QString &screenName,
                                                   const std::shared_ptr<DataModel> &dataModel)
    : DefaultMenuItemRepresentation(screenName, dataModel)
{}
