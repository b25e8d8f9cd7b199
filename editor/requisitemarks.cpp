// SPDX-License-Identifier: GPL-3.0-or-later
// Requisite checks of the open document: run when a field is left and on saving.
#include "requisitemarks.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace editor {

namespace {

// Marks wrong requisites with a red border and the reason as tool tip, and sums them up in one
// label. Both triggers run the same document check and end in show(). Leaving a field calls
// check(), which may add marks; a text change calls clearMended(), which only keeps or removes
// them, so a half-typed value is not marked at once.
const QString markStyle = QStringLiteral("border: 2px solid #d00000;");

} // namespace

RequisiteMarks::RequisiteMarks(
    QHash<QString, QWidget *> fields, requisites::FieldText text, QLabel &summary, QObject *parent)
    : QObject(parent), m_fields(std::move(fields)), m_text(std::move(text)), m_summary(summary)
{
    for (QWidget *field : std::as_const(m_fields)) {
        // Kept before any mark replaces it, so that mark() can put the field's own tip back.
        m_ownToolTips.insert(field, field->toolTip());
        field->installEventFilter(this);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            connect(edit, &QLineEdit::textChanged, this, &RequisiteMarks::clearMended);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            connect(memo, &QPlainTextEdit::textChanged, this, &RequisiteMarks::clearMended);
        else if (auto *combo = qobject_cast<QComboBox *>(field))
            connect(combo, &QComboBox::currentTextChanged, this, &RequisiteMarks::clearMended);
    }
    m_summary.installEventFilter(this);
}

void RequisiteMarks::check()
{
    show(requisites::checkDocument(m_text, m_bikKnown));
}

void RequisiteMarks::clearMended()
{
    // With nothing marked there is nothing to clear, which spares a document check on each
    // keystroke.
    if (m_reasons.isEmpty())
        return;
    QList<requisites::Finding> findings = requisites::checkDocument(m_text, m_bikKnown);
    findings.removeIf([this](const requisites::Finding &f) { return !m_reasons.contains(f.alias); });
    show(findings);
}

void RequisiteMarks::show(const QList<requisites::Finding> &findings)
{
    m_reasons.clear();
    for (const requisites::Finding &f : findings)
        m_reasons.insert(f.alias, f.reason);
    // Visits the unmarked fields too: they get an empty reason, which removes an earlier mark.
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        mark(it.value(), m_reasons.value(it.key()));
    m_summary.setToolTip(requisites::summary(findings));
    fitSummary();
}

void RequisiteMarks::fitSummary()
{
    // The tool tip holds the full summary and the label a cut copy, so a wider label can show more
    // again.
    m_summary.setText(m_summary.fontMetrics().elidedText(
        m_summary.toolTip(), Qt::ElideRight, m_summary.contentsRect().width()));
}

void RequisiteMarks::mark(QWidget *field, const QString &reason)
{
    // Setting a style sheet polishes the field again even when it is the same one.
    const QString style = reason.isEmpty() ? QString() : markStyle;
    if (field->styleSheet() != style)
        field->setStyleSheet(style);
    const QString tip = reason.isEmpty() ? m_ownToolTips.value(field) : reason;
    if (field->toolTip() != tip)
        field->setToolTip(tip);
}

bool RequisiteMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_summary) {
        if (event->type() == QEvent::Resize)
            fitSummary();
    } else if (event->type() == QEvent::FocusOut) {
        check();
    }
    // The filter only watches; the event still goes on to the field.
    return QObject::eventFilter(watched, event);
}

} // namespace editor
