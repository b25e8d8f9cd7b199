// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the view field list files.
#include "viewfields.h"

#include "platform/convert.h"
#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace app {
namespace {

// An empty name or caption is written as one blank, so the line is never empty.
QString blankIfEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// Every field takes four lines and every line at least one byte; the fields describe the register's
// columns, of which no register holds more.
constexpr int kMaxFields = 4096;

} // namespace

ViewFields readViewFields(const QString &path)
{
    platform::TextReader reader(path);
    const int count = platform::strToInt(reader.readLine());
    // A damaged count ends the read like any other read error before it fills memory with fields
    // that a read past the file's end would throw away.
    if (count > kMaxFields || 4 * qint64(count) > QFileInfo(path).size())
        throw platform::RuntimeError(QStringLiteral("Out of memory"));
    ViewFields fields;
    for (int i = 0; i < count; ++i) {
        tpole field;
        field.name = reader.readLine();
        field.caption = reader.readLine();
        field.width = platform::strToInt(reader.readLine());
        field.shown = reader.readLine() == QLatin1String("TRUE");
        fields.append(field);
    }
    return fields;
}

void writeViewFields(const QString &path, const ViewFields &fields)
{
    platform::TextWriter writer(path);
    writer.writeLine(QString::number(fields.size()));
    for (const tpole &field : fields) {
        writer.writeLine(blankIfEmpty(field.name));
        writer.writeLine(blankIfEmpty(field.caption));
        writer.writeLine(QString::number(field.width));
        writer.writeLine(field.shown ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    writer.commit();
}

qsizetype findFieldByCaption(const ViewFields &fields, const QString &caption)
{
    for (qsizetype i = fields.size() - 1; i >= 0; --i) {
        if (fields.at(i).caption == caption)
            return i;
    }
    return -1;
}

} // namespace app
