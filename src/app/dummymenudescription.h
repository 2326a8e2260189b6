#pragma once

#include "app/menudescription.h"

// "Dummy": the empty menu shown in place of one whose description cannot be
// found.
class DummyMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    DummyMenuDescription();

    QString title() const override;
    QString description() const override;
};
