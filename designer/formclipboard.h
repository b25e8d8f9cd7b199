// SPDX-License-Identifier: GPL-3.0-or-later
// Objects on the clipboard: a print form file of their own, so that any designer's form can take them.
#pragma once

#include "designobject.h"

#include <QByteArray>

namespace designer {

inline const QString kObjectsMimeType = QStringLiteral("application/x-tarnwick-form-objects");

// The objects of indexes in the form's order as a form file (UTF-8); a parent left behind gives
// its cells their drawn positions.
QByteArray clipboardForm(
    const FormFrame &frame, const DesignObjects &objects, const QList<qsizetype> &indexes);
// The objects of such a file, read by the program's loader. Throws platform::RuntimeError.
DesignObjects clipboardObjects(const QByteArray &form);

} // namespace designer
