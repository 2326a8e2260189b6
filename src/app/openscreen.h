#pragma once

#include <QString>

#include <memory>

class DataModel;

// Pushes the model on the page as the user's own navigation (priority 10,
// no source node), as a selected row or tile does. Nothing without a model;
// a refused push drops the screen and the model.
void openScreen(const std::shared_ptr<DataModel> &model, const QString &page);
