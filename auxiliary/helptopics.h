// SPDX-License-Identifier: GPL-3.0-or-later
// The help topics kept as "*.DCL" files in the program directory's help folder.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace auxiliary {

struct HelpTopic {
    QString name; // the file name without its extension: "a.b" for "a.b.DCL"
    QString path; // the file itself
};

// The topics of the folder's "*.DCL" files in any letter case, sorted by file name as Windows
// lists them (letter case ignored). Throws platform::RuntimeError("Path not found") when the
// folder does not exist.
QList<HelpTopic> listHelpTopics(const QString &folder);

// The whole content of a topic file. Throws platform::RuntimeError with the run time's message
// when it cannot be read.
QByteArray readHelpTopic(const QString &path);

} // namespace auxiliary
