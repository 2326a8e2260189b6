/*
 * Wraps the model and page in a screen and pushes it as the user's own navigation, ignoring
 * whether the push was refused.
 */
#include "app/openscreen.h"

#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "foundation/makeunique.h"

void openScreen(const std::shared_ptr<DataModel> &model, const QString &page)
{
    if (!model)
        return;
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, page), NavigationRequest(10, nullptr));
}
