// SPDX-License-Identifier: GPL-3.0-or-later
// Modal showing on the desktop: the window becomes application-modal and a local event loop runs until it
// hides.
#pragma once

#include "modal.h"

namespace platform {

class QtModalRunner : public ModalRunner {
public:
    int showModal(QWidget *window) override;
};

} // namespace platform
