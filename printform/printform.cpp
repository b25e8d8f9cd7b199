// SPDX-License-Identifier: GPL-3.0-or-later
// Properties, blocks, fonts, line widths and the exchange of block texts with the register.
#include "printform.h"

#include "gridtable/gridtable.h"
#include "platform/runtimeerror.h"

namespace printform {
namespace {

// Edits a loaded form in place: property values, block texts, fonts and border widths. Objects are
// reached by index or, through FindBlock, by alias. Fonts are stored as property texts by way of
// SetProp, so an object takes up just those font settings for which it already has a property.
// BlocksToRow and RowToBlocks exchange texts with a table, using the object indexes in m_blocks.
const QString kAliasProperty = QStringLiteral("Psevdonim");

} // namespace

const Tobects &PrintForm::object(qsizetype index) const
{
    platform::checkListIndex(index, m_objects.size());
    return m_objects.at(index);
}

Tobects &PrintForm::object(qsizetype index)
{
    platform::checkListIndex(index, m_objects.size());
    return m_objects[index];
}

QString PrintForm::GetProp(int object, const QString &name) const
{
    const QList<TVars> &props = this->object(object).Props;
    // Searching backwards lets the last of several equal names win. SetProp writes to all of them,
    // so a value just set is the one read back.
    for (auto it = props.crbegin(); it != props.crend(); ++it) {
        if (it->Name == name)
            return it->Value;
    }
    return QStringLiteral("-1");
}

void PrintForm::SetProp(int object, const QString &name, const QString &value)
{
    for (TVars &prop : this->object(object).Props) {
        if (prop.Name == name)
            prop.Value = value;
    }
}

// Compares the objects' current alias property, not the aliases in m_blocks, so an alias changed
// through SetProp is found under its new name.
int PrintForm::FindBlock(const QString &alias) const
{
    for (int i = int(m_objects.size()) - 1; i >= 0; --i) {
        if (GetProp(i, kAliasProperty) == alias)
            return i;
    }
    return -1;
}

void PrintForm::SetBlockText(const QString &alias, const QString &text)
{
    const int index = FindBlock(alias);
    if (index >= 0)
        m_objects[index].Text = text;
}

void PrintForm::GetBlockText(const QString &alias, QString &text) const
{
    const int index = FindBlock(alias);
    if (index >= 0)
        text = m_objects.at(index).Text;
}

void PrintForm::setFont(int object, const FontSetting &font)
{
    SetProp(object, QStringLiteral("FontSize"), QString::number(font.font.pointSize()));
    SetProp(object, QStringLiteral("FontStyle"), StyleToLetters(fontStyles(font.font)));
    SetProp(object, QStringLiteral("FontName"), font.font.family());
    SetProp(object, QStringLiteral("FontColor"), QString::number(font.color));
}

void PrintForm::SetAllFonts(const FontSetting &font)
{
    for (int i = 0; i < m_objects.size(); ++i)
        setFont(i, font);
}

void PrintForm::SetBlockFont(const QString &alias, const FontSetting &font)
{
    const int index = FindBlock(alias);
    if (index >= 0)
        setFont(index, font);
}

void PrintForm::SetPrintFonts(const FontSetting &others, const FontSetting &blocks)
{
    const QString fontSize = QStringLiteral("FontSize");
    const QString fontStyle = QStringLiteral("FontStyle");
    QList<bool> dataBlock(m_objects.size(), false);
    for (const Tar &block : std::as_const(m_blocks))
        dataBlock[block.ObjectIndex] = block.Alias.startsWith(u'<');
    for (int i = 0; i < m_objects.size(); ++i) {
        // Style and size must be read before setFont overwrites them. A missing style reads as
        // "-1", which holds no style letter and so is not bold.
        const bool bold = StyleFromLetters(GetProp(i, fontStyle)).testFlag(FontStyle::Bold);
        const int ownSize = GetProp(i, fontSize).toInt();
        const FontSetting &font = dataBlock.at(i) ? blocks : others;
        setFont(i, font);
        if (!bold)
            continue;
        SetProp(i, fontStyle, StyleToLetters(fontStyles(font.font) | FontStyle::Bold));
        // With a new font of 10 points, a bold object of 16 goes back to 16, while a bold one of 8
        // stays at 10.
        if (ownSize > font.font.pointSize())
            SetProp(i, fontSize, QString::number(ownSize));
    }
}

void PrintForm::SetLineWidths(qint32 width)
{
    for (Tobects &o : m_objects) {
        for (qint32 *line : { &o.LeftLine, &o.TopLine, &o.RightLine, &o.BottomLine }) {
            // Sides without a line stay without one: widths 3, 0, 1, -1 set to 2 become 2, 0, 2,
            // -1. A width of 0 removes the lines for good, as later calls then skip them.
            if (*line > 0)
                *line = width;
        }
    }
}

void PrintForm::BlocksToRow(gridtable::GridTable &reg, int row) const
{
    // Set before the row is tested, so a call with row -1 still gives the table its columns.
    reg.setColumnCount(int(m_blocks.size()));
    if (row < 0 || row >= reg.rowCount())
        return;
    for (int k = 0; k < m_blocks.size(); ++k)
        reg.setCell(k, row, object(m_blocks.at(k).ObjectIndex).Text);
}

void PrintForm::RowToBlocks(const gridtable::GridTable &reg, int row)
{
    if (row < 0 || row >= reg.rowCount())
        return;
    // Column k goes to the object of block k, so the columns must be in the order of m_blocks, as
    // BlocksToRow fills them.
    for (int k = 0; k < m_blocks.size(); ++k)
        object(m_blocks.at(k).ObjectIndex).Text = reg.cell(k, row).toString();
}

} // namespace printform
