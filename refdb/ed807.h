// SPDX-License-Identifier: GPL-3.0-or-later
// The Bank of Russia's electronic BIK directory (ED807) read into the banks of the bank directory.
#pragma once

#include "bankdirectory.h"

#include <functional>
#include <optional>

namespace refdb {

class Ed807Source;

// Told how many bytes of how many have been read; returns false to stop the reading.
using Ed807Progress = std::function<bool(qint64 done, qint64 total)>;

// The banks of a full directory: every participant that is not deleted and has a correspondent
// account, and every treasury office (with its single treasury account), in the directory's order.
// Nothing when progress stopped the reading. Throws platform::RuntimeError with a message for the
// user when the text is no full ED807 directory or is damaged.
std::optional<QList<Bank>> readEd807(Ed807Source &source, const Ed807Progress &progress);

// Reads the ED807 file (XML or zip) at sourcePath and replaces the bank directory file with its
// banks, in one step. Returns the number of banks written, or nothing when progress stopped it;
// the directory file is then, as after any error, untouched.
std::optional<qsizetype> importEd807(
    const QString &sourcePath, const QString &directoryPath, const Ed807Progress &progress);

} // namespace refdb
