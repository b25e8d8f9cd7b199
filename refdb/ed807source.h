// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of an ED807 directory, read in pieces from its XML file or from the zip it comes in.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace refdb {

class Ed807Source {
public:
    virtual ~Ed807Source() = default;
    // The next piece of the XML text; empty at its end. Throws platform::RuntimeError.
    virtual QByteArray read() = 0;
    // The XML text's whole length in bytes, for the progress shown.
    virtual qint64 size() const = 0;
};

// Opens path as a zip archive (by its signature) holding the directory's XML file, or else as the XML
// file itself. Throws platform::RuntimeError with a message for the user.
std::unique_ptr<Ed807Source> openEd807Source(const QString &path);

} // namespace refdb
