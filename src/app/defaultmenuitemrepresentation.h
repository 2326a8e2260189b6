#pragma once

#include "app/menuitemrepresentation.h"

#include <memory>

class DataModel;

// A row that opens a ready-made data model on a given QML screen; it takes
// its name and description from the model and shares the model with the
// screens that show it.
class DefaultMenuItemRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    DefaultMenuItemRepresentation(const QString &screenName, const std::shared_ptr<DataModel> &dataModel);
    ~DefaultMenuItemRepresentation() override;

    // Copies the model's title and description as the row's name and
    // description; an empty model leaves them.
    void setDataModel(const std::shared_ptr<DataModel> &dataModel);
    std::shared_ptr<DataModel> dataModel() const { return m_dataModel; }
    QString screenName() const { return m_screenName; }

    // Pushes the same model each time; nothing without a model.
    void onSelected() override;
    // The model's level; 0 without a model.
    int getWizardRelevanceLevel() override;

private:
    QString m_screenName;
    std::shared_ptr<DataModel> m_dataModel;
};
