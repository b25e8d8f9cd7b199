// SPDX-License-Identifier: GPL-3.0-or-later
// The form as it prints, drawn by the program's renderer at the designer's zoom.
#pragma once

#include <QImage>
#include <QString>

namespace printform {
class PrintForm;
}

namespace designer {

struct FormPicture {
    QImage image;
    QString error; // why the drawing stopped early (a picture that cannot be loaded); empty when whole
};

// Draws form (its own copy: drawing changes the geometry) on a white sheet of size pixels, zoom
// pixels to a form unit; relative picture paths start from pictureDir. Computed values are shown as
// their objects' texts stand.
FormPicture drawFormPicture(printform::PrintForm form, QSize size, double zoom, const QString &pictureDir);

} // namespace designer
