// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's file list with sizes and dates written the Russian way, whatever the system's locale.
#pragma once

#include <QIdentityProxyModel>

namespace platform {

// Over the dialog's QFileSystemModel: sizes as "2 КБ", dates as "05.03.2026 14:07", which Qt writes
// in English units ("KiB") and by the system's conventions.
class RussianFileModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;

    // A file size in bytes, КБ, МБ, ГБ or ТБ, with one decimal below ten units.
    static QString sizeText(qint64 bytes);
};

} // namespace platform
