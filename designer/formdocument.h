// SPDX-License-Identifier: GPL-3.0-or-later
// The form the designer edits: its objects, the undo stack of every edit, loading and saving.
#pragma once

#include "formfile.h"

#include <QObject>
#include <QSet>
#include <QUndoStack>

namespace printform {
class PrintForm;
}

namespace designer {

class FormDocument : public QObject {
    Q_OBJECT
public:
    explicit FormDocument(QObject *parent = nullptr);

    // Replaces the form with the file's; throws platform::RuntimeError and then keeps the form it had.
    void load(const QString &path);
    // Why the form cannot be saved, in the user's words; empty when it can.
    QString saveProblem() const;
    // The aliases the editor and printing fill that no object carries any more.
    QStringList missingAliases() const;
    // Writes the form to path, a form that was not changed as it was read. The file it replaces is
    // kept as a dated version, and on the first save of the run to path as path + ".bak" too; a file
    // that already holds the form is left alone. The caller has checked saveProblem(). Throws
    // platform::RuntimeError; the form then stays unsaved.
    void save(const QString &path);

    const QString &path() const { return m_path; }
    const FormFrame &frame() const { return m_frame; }
    const DesignObjects &objects() const { return m_objects; }
    bool isModified() const { return !m_undoStack.isClean(); }
    QUndoStack &undoStack() { return m_undoStack; }
    // The form as the program's model, to be drawn (drawing changes it, so each gets a copy).
    printform::PrintForm printForm() const;

    // Undoable edits. edit() replaces the objects of indexes by changed; consecutive edits with the
    // same mergeId (not -1) on the same objects undo as one.
    void edit(
        const QString &text, const QList<qsizetype> &indexes, const DesignObjects &changed, int mergeId = -1);
    // Replaces the whole list (adding, duplicating, deleting).
    void replaceAll(const QString &text, const DesignObjects &objects);

    // For the commands only.
    void setObjects(const QList<qsizetype> &indexes, const DesignObjects &objects);
    void setAllObjects(const DesignObjects &objects);

signals:
    // The objects changed: by an edit, an undo or a load.
    void objectsChanged();
    // A new form was loaded, or the form was saved under another name.
    void pathChanged();

private:
    QString m_path;
    FormFrame m_frame;
    DesignObjects m_objects;
    DesignObjects m_savedObjects; // as read or last written
    QStringList m_savedLines;
    QSet<QString> m_savedThisRun; // the paths whose ".bak" this run has written
    QUndoStack m_undoStack;
};

} // namespace designer
