#pragma once

#include "app/datamodel.h"

// The installer's search for a datapoint of the whole installation by its
// symbolic name.
//
// So far the constructor with the screen's texts; the search comes with the
// screen's own work.
class SearchDatapointsDataModel : public DataModel
{
    Q_OBJECT
public:
    SearchDatapointsDataModel();
    ~SearchDatapointsDataModel() override;
};
