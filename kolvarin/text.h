// SPDX-License-Identifier: LGPL-3.0-or-later
// A text of fixed capacity on the stack: the conversion allocates nothing.
#pragma once

#include "cp1251.h"

#include <cstddef>

namespace kv {

class Text {
public:
    void append(char c)
    {
        if (m_size == sizeof m_data)
            m_overflow = true;
        else
            m_data[m_size++] = c;
    }
    void append(const Word &w)
    {
        for (std::size_t i = 0; i < w.size; ++i)
            append(w.text[i]);
    }
    // Drops trailing spaces and control characters (every code up to the space).
    void trimRight()
    {
        while (m_size > 0 && static_cast<unsigned char>(m_data[m_size - 1]) <= ' ')
            --m_size;
    }
    bool overflowed() const { return m_overflow; }
    const char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char m_data[512];
    std::size_t m_size = 0;
    bool m_overflow = false;
};

} // namespace kv
