// SPDX-License-Identifier: GPL-3.0-or-later
// A memo: a multi-line edit whose text joins its lines with CR LF and that refuses what Windows-1251 cannot
// hold.
#pragma once

#include <QPlainTextEdit>

namespace platform {

class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    // The whole text, lines joined by CR LF.
    QString text() const;
    // Takes CR LF, LF or CR as line ends; characters Windows-1251 lacks become '?'.
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace platform
