// SPDX-License-Identifier: GPL-3.0-or-later
// Russian sizes and dates in the file dialog's list.
#include "russianfilemodel.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace platform {
namespace {

// Replaces the display text of two columns of a QFileSystemModel and leaves every other column and
// role to the identity proxy. data() maps the proxy index to the source model to get the file's
// info, then formats the size through sizeText() or the modification time with a fixed pattern.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QString RussianFileModel::sizeText(qint64 bytes)
{
    static const char16_t *const units[] = { u"КБ", u"МБ", u"ГБ", u"ТБ" };
    if (bytes < 1024)
        return QStringLiteral("%1 байт").arg(bytes);
    double value = double(bytes) / 1024;
    int unit = 0;
    // The unit bound stops the division at ТБ, so larger sizes only grow in number. 1536 bytes
    // give 1.5 and "1,5 КБ"; 1048576 give 1024, then 1, and "1,0 МБ".
    while (value >= 1024 && unit + 1 < int(std::size(units))) {
        value /= 1024;
        ++unit;
    }
    // The decimal comma of Russian, whatever the locale the program runs in.
    const QString number
        = value < 10 ? QString::number(value, 'f', 1).replace(u'.', u',') : QString::number(qRound64(value));
    return number + u' ' + QString::fromUtf16(units[unit]);
}

QVariant RussianFileModel::data(const QModelIndex &index, int role) const
{
    // Null when the source is unset or another kind of model; the base class then answers.
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == kSizeColumn)
        return info.isDir() ? QString() : sizeText(info.size());
    return info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace platform
