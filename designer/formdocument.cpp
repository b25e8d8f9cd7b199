// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, editing and saving the designer's form.
#include "formdocument.h"

#include "formbackups.h"
#include "formcheck.h"
#include "formcommands.h"

#include "platform/runtimeerror.h"
#include "printform/printform.h"

#include <QFileInfo>

namespace designer {

// Holds the form being edited together with the objects and lines as last read or saved. edit()
// and replaceAll() push commands, which run at once and come back through setObjects() or
// setAllObjects() to change m_objects and send the signal. save() picks the lines to write, sets
// the old file aside and only then replaces it.
FormDocument::FormDocument(QObject *parent) : QObject(parent)
{
}

void FormDocument::load(const QString &path)
{
    // Read into a local first, so a failure leaves the members untouched.
    FormFile file = readFormFile(path);
    m_path = path;
    m_frame = std::move(file.frame);
    m_objects = std::move(file.objects);
    m_savedObjects = m_objects;
    m_savedLines = std::move(file.sourceLines);
    m_undoStack.clear();
    emit pathChanged();
    emit objectsChanged();
}

QString FormDocument::saveProblem() const
{
    return designer::saveProblem(m_frame, m_objects);
}

QStringList FormDocument::missingAliases() const
{
    return designer::missingAliases(m_objects);
}

namespace {

bool holds(const QString &path, const QStringList &lines)
{
    try {
        return QFileInfo(path).isFile() && readFileLines(path) == lines;
    } catch (const platform::RuntimeError &) {
        return false; // an unreadable file is replaced, and the write says why it cannot be
    }
}

} // namespace

void FormDocument::save(const QString &path)
{
    // Objects equal to the saved ones, also after undoing back to them, give the lines as they
    // were read or written instead of newly built ones.
    const QStringList lines = m_objects == m_savedObjects ? m_savedLines : formFileLines(m_frame, m_objects);
    if (!holds(path, lines)) {
        keepEarlierForm(path, !m_savedThisRun.contains(path), QDateTime::currentDateTime());
        // Entered only once the copies are made: if that throws, the next save still counts as the
        // first and makes the .bak.
        m_savedThisRun.insert(path);
        writeFormFile(path, lines);
    }
    m_savedObjects = m_objects;
    m_savedLines = lines;
    m_undoStack.setClean();
    if (path != m_path) {
        m_path = path;
        emit pathChanged();
    }
}

printform::PrintForm FormDocument::printForm() const
{
    printform::PrintForm form;
    for (const DesignObject &d : m_objects)
        form.objects().append(d.object);
    return form;
}

void FormDocument::edit(
    const QString &text, const QList<qsizetype> &indexes, const DesignObjects &changed, int mergeId)
{
    if (!indexes.isEmpty())
        m_undoStack.push(new EditObjectsCommand(*this, text, indexes, changed, mergeId));
}

void FormDocument::replaceAll(const QString &text, const DesignObjects &objects)
{
    m_undoStack.push(new ReplaceObjectsCommand(*this, text, objects));
}

void FormDocument::setObjects(const QList<qsizetype> &indexes, const DesignObjects &objects)
{
    // Both lists run in parallel: objects.at(k) goes to position indexes.at(k), which must exist.
    for (qsizetype k = 0; k < indexes.size(); ++k)
        m_objects[indexes.at(k)] = objects.at(k);
    emit objectsChanged();
}

void FormDocument::setAllObjects(const DesignObjects &objects)
{
    m_objects = objects;
    emit objectsChanged();
}

} // namespace designer
