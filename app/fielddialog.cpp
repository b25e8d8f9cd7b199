// SPDX-License-Identifier: GPL-3.0-or-later
// The field dialog's list and buttons.
#include "fielddialog.h"

#include "ui_fielddialog.h"

#include "platform/convert.h"
#include "platform/cp1251validator.h"
#include "platform/filecopy.h"
#include "platform/guard.h"
#include "platform/runtimeerror.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QPushButton>

namespace app {

// Edits a view field list that belongs to the caller, through a check list and two boxes for
// caption and width. A mark is stored as soon as it is clicked, while the boxes are stored only
// when another entry is chosen. Rows and fields share their index, and m_entry remembers which
// field the boxes belong to, since the list's current row has already moved on when the click
// handler runs.
TForm15::TForm15(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent)
    : QDialog(parent), m_ws(ws), m_ui(ui), m_form(std::make_unique<::Ui::TForm15>())
{
    m_form->setupUi(this);
    // The caption goes into settebl.ini, a Windows-1251 file.
    m_form->Edit1->setValidator(new platform::Cp1251Validator(this));
    connect(m_form->CheckListBox1, &QListWidget::currentRowChanged, this,
        platform::guarded(m_ui, this, &TForm15::CheckListBox1Click));
    connect(m_form->CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const int entry = m_form->CheckListBox1->row(item);
        // Marks set while showFields fills the list are not the user's and must not be written
        // back.
        if (!m_listing && m_fields && entry >= 0 && entry < m_fields->size())
            (*m_fields)[entry].shown = item->checkState() == Qt::Checked;
    });
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm15::Button1Click));
    connect(
        m_form->Button2, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm15::Button2Click));
    connect(
        m_form->Button3, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm15::Button3Click));
    connect(
        m_form->Button4, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm15::Button4Click));
    connect(
        m_form->Button5, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm15::Button5Click));
}

TForm15::~TForm15() = default;

void TForm15::setFields(ViewFields *fields)
{
    // The pointer is kept and not owned: the list must outlive its use here, or be replaced by
    // another call. Null leaves the dialog empty.
    m_fields = fields;
    showFields();
}

void TForm15::showFields()
{
    m_listing = true;
    QListWidget *list = m_form->CheckListBox1;
    // Clearing and refilling also move the current row; unblocked, that would run
    // CheckListBox1Click and store the boxes in the middle of the rebuild.
    const QSignalBlocker blocker(list);
    list->clear();
    if (m_fields) {
        for (const tpole &field : std::as_const(*m_fields)) {
            auto *item = new QListWidgetItem(field.name, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(field.shown ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_listing = false;
}

// The boxes show the entry they belong to (the number field "№" until another is chosen), so that
// choosing another entry stores back what they showed and never an empty width.
void TForm15::showEvent(QShowEvent *event)
{
    if (m_fields && m_entry < m_fields->size()) {
        m_form->Edit1->setText(m_fields->at(m_entry).caption);
        m_form->Edit2->setText(QString::number(m_fields->at(m_entry).width));
    } else {
        m_form->Edit1->setText(QStringLiteral("№"));
    }
    QDialog::showEvent(event);
}

void TForm15::CheckListBox1Click(int entry)
{
    // The row is -1 when the list has no current entry.
    if (!m_fields || entry < 0 || entry >= m_fields->size())
        return;
    // m_entry can lie past the end once a shorter list has been set; then there is no field to
    // store into.
    if (m_entry < m_fields->size()) {
        // Converted before anything is changed: a width such as "6x" throws here, so the previous
        // field, m_entry and both boxes stay as they were and the text can be corrected.
        const int width = platform::strToInt(m_form->Edit2->text());
        tpole &previous = (*m_fields)[m_entry];
        previous.caption = m_form->Edit1->text();
        previous.width = width;
    }
    m_entry = entry;
    // Read after the store above, so choosing the same entry again shows the values just stored.
    m_form->Edit1->setText(m_fields->at(entry).caption);
    m_form->Edit2->setText(QString::number(m_fields->at(entry).width));
}

void TForm15::setAllMarks(bool shown)
{
    if (!m_fields)
        return;
    for (tpole &field : *m_fields)
        field.shown = shown;
    // The marks were changed in the fields, not in the list, so the list is built again from them;
    // captions, widths and the boxes are not touched.
    showFields();
}

void TForm15::Button1Click()
{
    setAllMarks(true);
}

void TForm15::Button2Click()
{
    setAllMarks(false);
}

void TForm15::Button3Click()
{
    const QString current = m_ws.programDir.file(QStringLiteral("settebl.ini"));
    const QString shipped = m_ws.programDir.file(QStringLiteral("settebl2.ini"));
    if (m_fields)
        *m_fields = readViewFields(current);
    showFields();
    platform::copyFile(shipped, current);
}

void TForm15::Button4Click()
{
    platform::setModalResult(this, platform::mrOk);
}

void TForm15::Button5Click()
{
    platform::setModalResult(this, platform::mrCancel);
}

} // namespace app
