// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the designer's tests: a file's bytes and an object found by its name.
#pragma once

#include "designer/formdocument.h"

#include <QFile>

namespace designertest {

inline QByteArray bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline qsizetype indexOf(const designer::FormDocument &doc, const QString &name)
{
    for (qsizetype i = 0; i < doc.objects().size(); ++i) {
        if (doc.objects().at(i).object.Name == name)
            return i;
    }
    return -1;
}

} // namespace designertest
