/*
 * A main-menu entry with no parent item whose selection has the main screen's data model made by
 * name and opens the main screen over it.
 */
#include "app/systemoverviewrepresentation.h"

#include "app/datamodel.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"

SystemOverviewRepresentation::SystemOverviewRepresentation()
    : MenuItemRepresentation(nullptr)
{
    setName(qtTrId("SYSTEM_OVERVIEW_TITLE"));
    setDescription(qtTrId("SYSTEM_OVERVIEW_DESCRIPTION"));
}

SystemOverviewRepresentation::~SystemOverviewRepresentation() = default;

void SystemOverviewRepresentation::onSelected()
{
    const std::shared_ptr<DataModel> model =
        ScreenModelFactory::instance().create(QStringLiteral("MainScreenDataModel"));
    // The factory gives no model for a name it cannot make, and then nothing opens.
    if (!model)
        return;
    model->setTitle(QString());
    openScreen(model, QStringLiteral("MainScreen"));
}
