// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz driver shares: the entry point, a scratch program folder, and the reader's own errors.
#pragma once

#include "platform/programdir.h"
#include "platform/runtimeerror.h"

#include <cstddef>
#include <cstdint>

// One input to one reader; the same entry point serves the mutation runner and libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzz {

// A program folder of the run's own (with its "Document" folder), made on first use and removed
// at exit, and the application the readers' fonts and colours need.
const platform::ProgramDir &scratchFolder();

// Writes the input as the file at a path relative to the scratch folder, after removing the copies
// readers set aside there; returns its full path.
QString writeInput(const QString &relativePath, const uint8_t *data, size_t size);

// Runs a reader on the input: its own error (platform::RuntimeError, the run time's message for a
// damaged file) is a normal outcome; anything else escapes and ends the run as a finding.
template <class Reader> void read(Reader reader)
{
    try {
        reader();
    } catch (const platform::RuntimeError &) {
    }
}

} // namespace fuzz
