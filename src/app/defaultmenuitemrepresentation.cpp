/*
 * Generic menu row that opens a given model on a named screen, taking its name and description
 * from the model and asking the model for its wizard relevance.
 */
#include "app/defaultmenuitemrepresentation.h"

#include "app/datamodel.h"
#include "app/openscreen.h"

DefaultMenuItemRepresentation::DefaultMenuItemRepresentation(const QString &screenName,
                                                             const std::shared_ptr<DataModel> &dataModel)
    : MenuItemRepresentation(nullptr)
    , m_screenName(screenName)
{
    setDataModel(dataModel);
}

DefaultMenuItemRepresentation::~DefaultMenuItemRepresentation() = default;

void DefaultMenuItemRepresentation::setDataModel(const std::shared_ptr<DataModel> &dataModel)
{
    // A null model leaves the name and description as they were; selecting the row then passes a
    // null model on.
    m_dataModel = dataModel;
    if (!m_dataModel)
        return;
    setName(m_dataModel->title());
    setDescription(m_dataModel->description());
}

void DefaultMenuItemRepresentation::onSelected()
{
    openScreen(m_dataModel, m_screenName);
}

int DefaultMenuItemRepresentation::getWizardRelevanceLevel()
{
    // Without a model the row counts as a finished wizard step.
    return m_dataModel ? m_dataModel->getWizardRelevanceLevel() : 0;
}
