// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the size fields of /proc/self/status, whatever the locale.
#include "processmemory.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <string>

namespace benchdata {

// The field is compared with the start of each line, so it is given with its colon.
double statusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) != 0)
            continue;
        const char *at = line.data() + length;
        const char *end = line.data() + line.size();
        // from_chars does not skip blanks itself.
        while (at < end && (*at == ' ' || *at == '\t'))
            ++at;
        long long kilobytes = 0;
        std::from_chars(at, end, kilobytes);
        // The file counts in units of 1024 bytes: "2048 kB" gives 2097152.
        return double(kilobytes) * 1024;
    }
    return 0;
}

} // namespace benchdata
