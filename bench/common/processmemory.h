// SPDX-License-Identifier: GPL-3.0-or-later
// The process's memory as /proc/self/status gives it, for the benchmarks that print memory.
#pragma once

namespace benchdata {

// A size field of /proc/self/status ("VmHWM:", "VmRSS:") in bytes, or 0 where there is none.
double statusBytes(const char *field);

} // namespace benchdata
