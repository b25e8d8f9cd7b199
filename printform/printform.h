// SPDX-License-Identifier: GPL-3.0-or-later
// The print form model: the form objects of a print form file, its blocks and their operations.
#pragma once

#include "records.h"
#include "styles.h"

#include <QList>
#include <QString>

namespace gridtable {
class GridTable;
}

namespace printform {

struct FormFileLayout;

// One print form as loaded from its file. Object and block indexes count from 0; an object index
// outside the object list raises the run time's list index error.
class PrintForm {
public:
    // Replaces the model with the file's content. Throws platform::RuntimeError (file errors,
    // "'%s' is not a valid integer value", "Read beyond end of file" for a multi-line text without
    // its end marker); the model is then left as far as it was read. The form designer asks for
    // the lines that only it reads in layout.
    void LoadPrintForm(const QString &path, FormFileLayout *layout = nullptr);

    // The value of the object's last property of that name (exact); "-1" when there is none.
    QString GetProp(int object, const QString &name) const;
    // Sets every property of the object with that name; adds none.
    void SetProp(int object, const QString &name, const QString &value);
    // The last object whose "Psevdonim" is alias, or -1.
    int FindBlock(const QString &alias) const;
    void SetBlockText(const QString &alias, const QString &text);
    // Leaves text as it is when no object has the alias.
    void GetBlockText(const QString &alias, QString &text) const;

    void SetAllFonts(const FontSetting &font);
    void SetBlockFont(const QString &alias, const FontSetting &font);
    // The fonts of a printed document: the blocks (objects whose alias starts with "<") take the
    // block font, every other object the other font. An object the form sets in bold stays bold and
    // keeps its own size when that is the larger: the form's title.
    void SetPrintFonts(const FontSetting &others, const FontSetting &blocks);
    // Every border line wider than 0 takes the width.
    void SetLineWidths(qint32 width);

    // Gives the register one column per block, then, when row is one of its rows, copies the
    // block texts into that row.
    void BlocksToRow(gridtable::GridTable &reg, int row) const;
    // When row is one of the register's rows, copies its cells into the block texts; a block
    // without a register column gets an empty text.
    void RowToBlocks(const gridtable::GridTable &reg, int row);

    // Creates or replaces the template file with the block texts. Throws platform::RuntimeError.
    void WriteTemplate(const QString &path) const;
    // Fills the blocks by position from a template file; blocks past its end get empty texts.
    // Throws platform::RuntimeError as LoadPrintForm does.
    void ReadTemplate(const QString &path);

    // Drawing changes the geometry of the objects, hence the mutable list.
    QList<Tobects> &objects() { return m_objects; }
    const QList<Tobects> &objects() const { return m_objects; }
    const QList<Tar> &blocks() const { return m_blocks; }

private:
    const Tobects &object(qsizetype index) const;
    Tobects &object(qsizetype index);
    void setFont(int object, const FontSetting &font);

    QList<Tobects> m_objects;
    QList<Tar> m_blocks;
};

} // namespace printform
