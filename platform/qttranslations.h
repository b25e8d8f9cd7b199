// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own Russian texts for the standard dialogs and the file system model, and the few Qt lacks.
#pragma once

class QCoreApplication;

namespace platform {

// Installs Qt's Russian translations and, before them, the texts their catalogue lacks ("Folder",
// "%1 File"), and makes Russian Qt's default locale, after which it names file types and months.
// Returns false when Qt's catalogue is not installed; the rest is done anyway.
bool installQtTranslations(QCoreApplication &application);

} // namespace platform
