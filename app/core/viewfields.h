// SPDX-License-Identifier: GPL-3.0-or-later
// The view field list: which register columns the register view shows, under which captions.
#pragma once

#include <QList>
#include <QString>

namespace app {

// One view field.
struct tpole {
    QString name; // the register column it shows (row 0 text)
    QString caption; // the view's row 0 text
    int width = 64;
    bool shown = false;
};

using ViewFields = QList<tpole>;

// settebl.ini and settebl2.ini. Throws RuntimeError on a file or number error.
ViewFields readViewFields(const QString &path);
void writeViewFields(const QString &path, const ViewFields &fields);

// The last field whose caption is the given one, or -1.
qsizetype findFieldByCaption(const ViewFields &fields, const QString &caption);

} // namespace app
