#pragma once

#include "app/legacymenurepresentation.h"

// Opens the names of the heating activities.
class ActivityNamesHeatingRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    ActivityNamesHeatingRepresentation();

    void onSelected() override;
};
