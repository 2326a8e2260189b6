#pragma once

#include "app/genericmenudatamodel.h"

// Runs the rows of a menu one after the other as a sequence of screens: each
// entry or return opens the current step, a confirmed step moves on, a step
// left with back moves back; before the first step the sequence leaves with
// back, after the last it leaves confirmed. Shown on a plain background page,
// so the sequence itself is only seen between two steps.
class GenericSequenceMenuDataModel : public GenericMenuDataModel
{
    Q_OBJECT
public:
    // The steps are the menu's rows, built now; null gives no steps.
    explicit GenericSequenceMenuDataModel(MenuDescription *menuDescription);
    ~GenericSequenceMenuDataModel() override;

    // The menu button does nothing inside a sequence.
    void goToMenu() override;
    void onEntry() override;
    void onBackReEntry() override;
    void onConfirmReEntry() override;

    // Opens the current step, or leaves past either end.
    virtual void showCurrentItem();
};
