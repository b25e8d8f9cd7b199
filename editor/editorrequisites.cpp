// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's requisite warnings: which controls are checked and where the summary shows.
#include "editorwindow.h"

#include "editorfields.h"
#include "requisitemarks.h"
#include "ui_editorwindow.h"

#include <QLabel>
#include <QStatusBar>

namespace editor {

void TForm2::createRequisiteMarks()
{
    QHash<QString, QWidget *> controls;
    QHash<QString, const FieldMapRow *> rows;
    for (const FieldMapRow &row : fieldMap) {
        const QString alias = QString::fromUtf16(row.placeholder);
        if (row.kind == FieldKind::Date)
            continue;
        controls.insert(alias, findChild<QWidget *>(QString::fromLatin1(row.control)));
        rows.insert(alias, &row);
    }
    auto *summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("RequisiteSummary"));
    summary->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The summary takes the width the window gives it and never widens the window.
    summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(summary, 1);
    auto text = [this, rows](const QString &alias) {
        const FieldMapRow *row = rows.value(alias);
        return row ? m_fields->text(*row) : QString();
    };
    m_requisiteMarks = std::make_unique<RequisiteMarks>(controls, text, *summary);
}

} // namespace editor
