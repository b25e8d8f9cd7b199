// SPDX-License-Identifier: GPL-3.0-or-later
// What the designer tells the user when a save needs a word: blocks the program fills are missing,
// or the file cannot be written.
#pragma once

#include <QStringList>

namespace designer {

// The question before saving a form without these aliases, ending in "Сохранить всё равно?".
QString missingAliasesQuestion(const QStringList &aliases);
// The failed save of path, with the run time's message (runTimeMessage) said in Russian.
QString saveFailure(const QString &path, const QString &runTimeMessage);

} // namespace designer
