// SPDX-License-Identifier: GPL-3.0-or-later
// The undo commands of the designer: a change of some objects, and a change of the whole list.
#pragma once

#include "designobject.h"

#include <QUndoCommand>

namespace designer {

class FormDocument;

class EditObjectsCommand : public QUndoCommand {
public:
    EditObjectsCommand(FormDocument &document, const QString &text, const QList<qsizetype> &indexes,
        const DesignObjects &changed, int mergeId);

    void undo() override;
    void redo() override;
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    FormDocument &m_document;
    QList<qsizetype> m_indexes;
    DesignObjects m_before;
    DesignObjects m_after;
    int m_mergeId;
};

class ReplaceObjectsCommand : public QUndoCommand {
public:
    ReplaceObjectsCommand(FormDocument &document, const QString &text, const DesignObjects &after);

    void undo() override;
    void redo() override;

private:
    FormDocument &m_document;
    DesignObjects m_before;
    DesignObjects m_after;
};

} // namespace designer
