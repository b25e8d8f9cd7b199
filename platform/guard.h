// SPDX-License-Identifier: GPL-3.0-or-later
// The handler guard: an error raised inside a user action ends the action, its message is shown in
// the application's error box, and the program goes on.
//
//   connect(Button11, &QPushButton::clicked, this, platform::guarded(ui, this, &TForm2::Button11Click));
//   platform::runGuarded(ui, [&] { … });   // in event overrides such as closeEvent
// ui must outlive the connections.
#pragma once

#include "ui.h"

#include <functional>

namespace platform {

// Runs action; a RuntimeError or any std::exception it throws is shown by ui.showError().
// Returns false when the action ended with an error.
bool runGuarded(const Ui &ui, const std::function<void()> &action);

// A callable for connect(): calls (receiver->*handler)(args…) under the guard. Signals with more
// arguments than the handler takes pass only the first ones, as connect() does.
template <class T, class... Args> auto guarded(const Ui &ui, T *receiver, void (T::*handler)(Args...))
{
    return [&ui, receiver, handler](
               Args... args) { runGuarded(ui, [&] { (receiver->*handler)(std::forward<Args>(args)...); }); };
}

// A callable for connect() that runs any callable under the guard.
template <class F> auto guarded(const Ui &ui, F action)
{
    return [&ui, action = std::move(action)]() { runGuarded(ui, action); };
}

} // namespace platform
