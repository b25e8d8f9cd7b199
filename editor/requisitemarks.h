// SPDX-License-Identifier: GPL-3.0-or-later
// Marks the editor's fields whose requisites are wrong: a red frame, the reason as tooltip, a summary line.
#pragma once

#include "requisites/documentcheck.h"

#include <QHash>
#include <QObject>

class QLabel;
class QWidget;

namespace editor {

// Warns and never blocks: the marks change nothing the document holds or what saving does.
class RequisiteMarks : public QObject {
    Q_OBJECT

public:
    // fields: the checked controls by alias; text: a control's current text by alias;
    // summary: where the one-line summary goes.
    RequisiteMarks(QHash<QString, QWidget *> fields, requisites::FieldText text, QLabel &summary,
        QObject *parent = nullptr);

    // Where the bank directory is at hand, a BIK it lacks is a warning of its own.
    void setBikKnown(requisites::BikKnown bikKnown) { m_bikKnown = std::move(bikKnown); }

    // Checks every field again and marks those that fail.
    void check();
    // Checks again and only takes marks away: a warning goes as soon as its cause changes, while a
    // field still being typed in gets no new one before it is left.
    void clearMended();

    // The reason shown at a field, empty when it passes (for the tests and the status line).
    QString reasonAt(const QString &alias) const { return m_reasons.value(alias); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QList<requisites::Finding> &findings);
    void mark(QWidget *field, const QString &reason);
    // Shows as much of the summary as the window's width takes, cut with "…"; the tooltip holds
    // it whole.
    void fitSummary();

    QHash<QString, QWidget *> m_fields;
    QHash<QWidget *, QString> m_ownToolTips; // the tooltip each field had before any mark
    requisites::FieldText m_text;
    requisites::BikKnown m_bikKnown;
    QLabel &m_summary;
    QHash<QString, QString> m_reasons;
};

} // namespace editor
