#include "app/legacymenurepresentation.h"

#include "app/navigationmanager.h"
#include "app/screen.h"
#include "foundation/makeunique.h"

LegacyMenuRepresentation::LegacyMenuRepresentation()
    : MenuItemRepresentation(nullptr)
{}

LegacyMenuRepresentation::~LegacyMenuRepresentation() = default;

void LegacyMenuRepresentation::setTexts(const char *titleId, const char *descriptionId)
{
    setName(qtTrId(titleId));
    setDescription(qtTrId(descriptionId));
}

void LegacyMenuRepresentation::openScreen(const std::shared_ptr<DataModel> &model, const QString &page)
{
    if (!model)
        return;
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, page), NavigationRequest(10, nullptr));
}
