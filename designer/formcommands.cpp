// SPDX-License-Identifier: GPL-3.0-or-later
// The undo commands of the designer.
#include "formcommands.h"

#include "formdocument.h"

namespace designer {

// Each command holds the objects before and after a change and puts one of the two lists back
// through FormDocument. The before state is read from the document on construction, so a command
// must be made before the change; QUndoStack::push() then calls redo() at once.
EditObjectsCommand::EditObjectsCommand(FormDocument &document, const QString &text,
    const QList<qsizetype> &indexes, const DesignObjects &changed, int mergeId)
    : QUndoCommand(text), m_document(document), m_indexes(indexes), m_after(changed), m_mergeId(mergeId)
{
    for (qsizetype i : indexes)
        m_before.append(document.objects().at(i));
}

void EditObjectsCommand::undo()
{
    m_document.setObjects(m_indexes, m_before);
}

void EditObjectsCommand::redo()
{
    m_document.setObjects(m_indexes, m_after);
}

bool EditObjectsCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const EditObjectsCommand *>(other);
    if (next->m_indexes != m_indexes)
        return false;
    // m_before stays, so undoing three merged key moves returns to the state before the first.
    m_after = next->m_after;
    return true;
}

ReplaceObjectsCommand::ReplaceObjectsCommand(
    FormDocument &document, const QString &text, const DesignObjects &after)
    : QUndoCommand(text), m_document(document), m_before(document.objects()), m_after(after)
{
}

void ReplaceObjectsCommand::undo()
{
    m_document.setAllObjects(m_before);
}

void ReplaceObjectsCommand::redo()
{
    m_document.setAllObjects(m_after);
}

} // namespace designer
