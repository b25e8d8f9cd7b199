// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of the designer's form with a real document of one of the program's books, drawn by
// the program's renderer, and the note of what printing takes from the program's settings.
#pragma once

#include "formdocument.h"

#include "gridtable/gridtable.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace designer {

class DocumentPreview : public QDialog {
    Q_OBJECT
public:
    // Opens on the last document of the book setyp.ini names as current.
    DocumentPreview(const QString &programDir, const FormDocument &document, QWidget *parent = nullptr);

private:
    void openBook();
    void draw();

    QString m_programDir;
    const FormDocument &m_document;
    gridtable::GridTable m_register;
    QComboBox *m_books;
    QComboBox *m_documents;
    QLabel *m_picture;
    QLabel *m_problem;
};

} // namespace designer
