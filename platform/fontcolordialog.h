// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog with a colour choice beside the face, size and style, as the platform's font dialog has.
#pragma once

#include "dialogs.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

namespace platform {

class FontColorDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontColorDialog(const FontChoice &initial, QWidget *parent = nullptr);
    FontChoice choice() const;

private:
    void pickColor();
    void showColor();

    FontChoice m_initial; // the font asked for, whose face may not be installed
    QFont m_shown; // what the face, size and style lists showed for it when the dialog opened
    QFontDialog *m_fonts;
    QPushButton *m_colorButton;
    QColor m_color;
};

} // namespace platform
