// SPDX-License-Identifier: GPL-3.0-or-later
// The program directory and the resolution of the program's backslash paths on a case-sensitive file system.
#pragma once

#include <QString>

namespace platform {

// Turns a path written the Windows way ("\Document\Book1.ptd", "help\ABOUT.DCL", "C:\x\y.frd")
// into one that exists on this file system: "\" and "/" both separate components, and each
// component that exists in any letter case is taken with the spelling on disk. Components that do
// not exist are kept as written, so the result also names a file about to be created.
QString resolvePath(const QString &windowsPath);

class ProgramDir {
public:
    // The current directory of the process; take it once at start-up.
    static ProgramDir fromCurrentDirectory();
    explicit ProgramDir(const QString &path);

    // Absolute, with "/" separators and no trailing separator.
    const QString &path() const { return m_path; }
    // A file under the program directory named with a relative Windows path ("Document\x.bok");
    // a leading "\" is taken as relative to the program directory too.
    QString file(const QString &relativeWindowsPath) const;
    // True when path lies in the folder named (case-insensitively) under the program directory.
    bool contains(const QString &folder, const QString &path) const;

private:
    QString m_path;
};

} // namespace platform
