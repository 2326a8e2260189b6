#pragma once

#include "app/datamodel.h"

// The home screen of every installation that is not shown as a graphical
// cascade, on the page "MainScreen": the tiles of the installation beside
// the details of the highlighted one. The tiles come with the overview
// tiles; for now the screen shows its title.
class MainScreenDataModel : public DataModel
{
    Q_OBJECT
public:
    MainScreenDataModel();
};
