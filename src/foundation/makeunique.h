#pragma once

#include <memory>
#include <utility>

namespace tavrino {

// The one way the program makes a uniquely owned object, e.g. a screen from
// a shared data model and its page name: make_unique<Screen>(model, "MainScreen").
// It lives in the project's namespace so that a call never competes with
// std::make_unique found by argument-dependent lookup; call it qualified.
template <typename T, typename... Args>
std::unique_ptr<T> make_unique(Args &&...args)
{
    return std::unique_ptr<T>(new T(std::forward<Args>(args)...));
}

} // namespace tavrino
