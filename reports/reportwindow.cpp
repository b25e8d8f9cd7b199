// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: building the report, its styles, the export to Word and the preview.
#include "reportwindow.h"

#include "reportdocument.h"
#include "ui_reportwindow.h"

#include "platform/guard.h"
#include "platform/ui.h"
#include "richtext/rtfwriter.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QPainter>
#include <QTextCursor>

namespace reports {
namespace {

// The picture "Просмотр" paints the editor into.
constexpr int kPreviewSize = 1800;

} // namespace

// Fills the style boxes before connecting them and routes each handler through platform::guarded.
// The boxes use activated, which fires only on a user's choice and also when the same item is
// chosen again, so a style can be reapplied to another selection.
TForm25::TForm25(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent)
    : QDialog(parent), m_ws(ws), m_ui(ui), m_form(std::make_unique<::Ui::TForm25>())
{
    m_form->setupUi(this);
    m_form->ComboBox1->addItems(textStyleNames());
    m_form->ComboBox2->addItems(paragraphStyleNames());
    // The document's default font follows style 0, so text without a format of its own matches the
    // table's cells.
    QFont normal(QStringLiteral("Arial"));
    normal.setPointSizeF(textStyle(0).fontPointSize());
    document().setDefaultFont(normal);
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm25::Button1Click));
    connect(m_form->ToolButton1, &QToolButton::clicked, this,
        platform::guarded(m_ui, this, &TForm25::ToolButton1Click));
    connect(m_form->ToolButton2, &QToolButton::clicked, this,
        platform::guarded(m_ui, this, &TForm25::ToolButton2Click));
    connect(m_form->ComboBox1, &QComboBox::activated, this,
        platform::guarded(m_ui, this, &TForm25::ComboBox1Change));
    connect(m_form->ComboBox2, &QComboBox::activated, this,
        platform::guarded(m_ui, this, &TForm25::ComboBox2Change));
}

// Defined here because the unique_ptr needs the complete ::Ui::TForm25, which the header only
// declares.
TForm25::~TForm25() = default;

QTextDocument &TForm25::document() const
{
    return *m_form->RichViewEdit1->document();
}

void TForm25::BuildReport()
{
    m_form->RichViewEdit1->clear();
    Button1Click();
}

void TForm25::Button1Click()
{
    // Without a source there is nothing to insert; BuildReport then leaves an empty document.
    if (!m_source)
        return;
    QTextCursor caret = m_form->RichViewEdit1->textCursor();
    // The table is sized to the text width of the same page that the export uses, so both follow
    // the orientation setting at the time of the call.
    insertReportTable(caret, *m_source, richtext::textWidthPixels(reportPage()));
}

void TForm25::ToolButton1Click()
{
    const QString report = m_ws.programDir.file(QStringLiteral("\\DocN1.Doc"));
    // The content is RTF although the file name ends in .Doc. It is written before the shell is
    // asked to open it, and stays on disk when no program can.
    richtext::writeRtfFile(document(), report, reportPage());
    if (!m_ui.shell().openDocument(report, m_ws.programDir.path() + QLatin1Char('/')))
        m_ui.showMessage(
            QStringLiteral("Список документов записан в файл %1, но ни одна программа не смогла его открыть.")
                .arg(QDir::toNativeSeparators(report)));
}

QPageLayout TForm25::reportPage() const
{
    QPageLayout page = richtext::defaultPage();
    page.setOrientation(m_ws.settings.landscapeList ? QPageLayout::Landscape : QPageLayout::Portrait);
    return page;
}

void TForm25::ToolButton2Click()
{
    QImage picture(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Styles and fonts are settled before painting, since the editor may not have been shown yet.
    m_form->RichViewEdit1->ensurePolished();
    QPainter painter(&picture);
    m_form->RichViewEdit1->render(&painter);
    // The painter is finished before the picture is handed on, as an image should not be used
    // elsewhere while it is being painted.
    painter.end();
    if (m_showPicture)
        m_showPicture(picture);
}

void TForm25::ComboBox1Change(int style)
{
    QTextCursor cursor = m_form->RichViewEdit1->textCursor();
    // The selection is restyled through the cursor; the call after it sets the format for text
    // typed next, which is all that happens without a selection.
    if (cursor.hasSelection())
        cursor.setCharFormat(textStyle(style));
    m_form->RichViewEdit1->setCurrentCharFormat(textStyle(style));
}

void TForm25::ComboBox2Change(int style)
{
    // Applies to the caret's paragraph, or to each paragraph the selection touches.
    m_form->RichViewEdit1->setAlignment(paragraphStyle(style));
}

} // namespace reports
