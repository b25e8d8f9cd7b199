// SPDX-License-Identifier: GPL-3.0-or-later
// Writing objects for the clipboard and reading them back through the form file reader.
#include "formclipboard.h"

#include "formfile.h"
#include "objectedits.h"

#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

namespace designer {

// Turns chosen objects into the text of a form file and back: writing drops the objects that are
// not in indexes, and reading passes the text through a temporary file so that readFormFile()
// parses it like one from disk.
QByteArray clipboardForm(
    const FormFrame &frame, const DesignObjects &objects, const QList<qsizetype> &indexes)
{
    QList<qsizetype> others;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (!indexes.contains(i))
            others.append(i);
    }
    return formFileLines(frame, withoutObjects(objects, others)).join(QStringLiteral("\r\n")).toUtf8();
}

DesignObjects clipboardObjects(const QByteArray &form)
{
    // Removed with the file in it when the function ends, also when reading throws.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clipboard.frd"));
    if (!dir.isValid())
        throw platform::RuntimeError(platform::ioErrorMessage(true));
    writeFormFile(path, QString::fromUtf8(form).split(QStringLiteral("\r\n")));
    return readFormFile(path).objects;
}

} // namespace designer
