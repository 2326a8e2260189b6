#pragma once

#include "app/menuitemrepresentation.h"

#include <functional>

// A row that runs a stored call-back when selected; without one it does
// nothing.
class CallbackRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    CallbackRepresentation();

    // Replaces the call-back.
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    void onSelected() override;

private:
    Callback m_callback;
};
