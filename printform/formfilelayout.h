// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a print form file that belong to the form designer: the loader steps over them and
// hands them out on request, so that the designer writes them back as they were.
#pragma once

#include "multilinetext.h"

#include <QList>
#include <QStringList>

namespace printform {

struct ObjectLayout {
    QStringList penStyleNames; // left, top, right, bottom, as written
    QString designerInteger; // the line after the pen styles
    QStringList propertyTypes; // the second line of each property entry, in file order
    QStringList trailer; // the two lines after the properties

    bool operator==(const ObjectLayout &) const = default;
};

struct FormFileLayout {
    TextMarkers markers;
    QStringList header; // the header record count and the records, as written
    QList<ObjectLayout> objects;
};

} // namespace printform
