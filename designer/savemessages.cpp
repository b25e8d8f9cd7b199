// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the save question and of a failed save.
#include "savemessages.h"

#include <QDir>
#include <QRegularExpression>

namespace designer {
namespace {

// Puts the run time's message for a failed save, or a list of missing aliases, into Russian for
// the user. reason() supplies the cause that saveFailure() sets into its sentence;
// missingAliasesQuestion() stands alone. The functions only return text, so showing it and acting
// on the answer is left to the caller.
QString reason(const QString &runTimeMessage)
{
    if (runTimeMessage == QLatin1String("File access denied"))
        return QStringLiteral("нет права записи в файл или в его папку, или файл открыт только для чтения");
    if (runTimeMessage == QLatin1String("Disk full"))
        return QStringLiteral("на диске нет места");
    if (runTimeMessage == QLatin1String("Path not found")
        || runTimeMessage == QLatin1String("File not found"))
        return QStringLiteral("папки файла нет");
    // The whole message has to match: "I/O error 5" gives "(код 5)", while other wording falls
    // through to the untranslated return.
    static const QRegularExpression ioError(QStringLiteral("^I/O error (\\d+)$"));
    if (const QRegularExpressionMatch m = ioError.match(runTimeMessage); m.hasMatch())
        return QStringLiteral("ошибка ввода-вывода (код %1)").arg(m.captured(1));
    return runTimeMessage;
}

} // namespace

QString missingAliasesQuestion(const QStringList &aliases)
{
    QStringList quoted;
    for (const QString &alias : aliases)
        quoted.append(QStringLiteral("«%1»").arg(alias));
    // Each count but one takes the plural, zero included, so a caller should pass at least one
    // alias.
    const QString text = aliases.size() == 1
        ? QStringLiteral("В форме нет блока %1. Редактор и печать заполняют его данными "
                         "документа; без него в напечатанных документах этих данных не будет.")
        : QStringLiteral("В форме нет блоков %1. Редактор и печать заполняют их данными "
                         "документа; без них в напечатанных документах этих данных не будет.");
    return text.arg(quoted.join(QStringLiteral(", "))) + QStringLiteral("\n\nСохранить всё равно?");
}

QString saveFailure(const QString &path, const QString &runTimeMessage)
{
    // Both values go in with one arg() call, so a "%2" inside the path is not taken for the place
    // of the reason.
    return QStringLiteral("Форма не сохранена в файл «%1»: %2. Прежний файл не изменён.")
        .arg(QDir::toNativeSeparators(path), reason(runTimeMessage));
}

} // namespace designer
