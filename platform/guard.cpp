// SPDX-License-Identifier: GPL-3.0-or-later
// The guard around user actions and the application's error box.
#include "guard.h"

#include "runtimeerror.h"

#include <new>

namespace platform {

bool runGuarded(const Ui &ui, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const RuntimeError &e) {
        ui.showError(e.text());
    } catch (const std::bad_alloc &) {
        ui.showError(QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        ui.showError(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace platform
