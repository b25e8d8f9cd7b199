// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's controls as the field map sees them (internal to the editor window).
#pragma once

#include "editorwindow.h"
#include "fieldmap.h"

#include <QList>

namespace editor {

class TForm2::Fields : public FieldValues {
public:
    explicit Fields(::Ui::TForm2 &form);

    QString text(const FieldMapRow &row) const override;
    void setText(const FieldMapRow &row, const QString &text) override;
    QDate date() const override;
    void setDate(QDate date) override;

private:
    QWidget *control(const FieldMapRow &row) const;

    ::Ui::TForm2 &m_form;
    QList<QWidget *> m_controls; // in the order of the field map
    QList<int> m_typingLimits; // the edits' maximum lengths, in the same order
};

} // namespace editor
