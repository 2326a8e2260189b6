/*
 * Routes a confirmation's Cancel through the model's back re-entry hook, so a quick-select
 * sequence can step back there.
 */
#include "app/quickselectconfirmdatamodel.h"

QuickSelectConfirmDataModel::QuickSelectConfirmDataModel(std::function<void()> action, QString title,
                                                         QString description)
    : CallbackConfirmDataModel(std::move(action), title, description)
{}

QuickSelectConfirmDataModel::~QuickSelectConfirmDataModel() = default;

void QuickSelectConfirmDataModel::onCanceled()
{
    onBackReEntry();
}
