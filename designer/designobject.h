// SPDX-License-Identifier: GPL-3.0-or-later
// A form object as the designer edits it: the object of the model and the lines of its file entry
// that only the designer reads.
#pragma once

#include "printform/records.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace designer {

struct DesignObject {
    printform::Tobects object;
    QStringList penStyleNames; // left, top, right, bottom as read; empty for a new object
    QString designerInteger = QStringLiteral("0");
    QStringList trailer = { QStringLiteral("0"), QStringLiteral("0") };
    QHash<QString, QString> propertyTypes; // the type line of each property name as read

    bool operator==(const DesignObject &) const = default;
};

using DesignObjects = QList<DesignObject>;

// The file's own lines around the objects: the text markers and the header records.
struct FormFrame {
    QString beginMarker;
    QString endMarker;
    QStringList header;

    bool operator==(const FormFrame &) const = default;
};

} // namespace designer
