// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window: a book and a document chosen, the form drawn with its data.
#include "documentpreview.h"

#include "documentdata.h"
#include "formpicture.h"
#include "objectplacement.h"

#include "platform/programdir.h"
#include "platform/runtimeerror.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace designer {
namespace {

constexpr double kZoom = 1.5; // screen pixels per form unit

} // namespace

// The document is kept by reference and must outlive the dialog. The books are filled and the
// current one chosen before the signals are connected, so neither step triggers openBook(); the
// single call at the end does the first load.
DocumentPreview::DocumentPreview(const QString &programDir, const FormDocument &document, QWidget *parent)
    : QDialog(parent), m_programDir(programDir), m_document(document), m_books(new QComboBox(this)),
      m_documents(new QComboBox(this)), m_picture(new QLabel(this)), m_problem(new QLabel(this))
{
    setObjectName(QStringLiteral("DocumentPreview"));
    setWindowTitle(tr("Просмотр формы с данными документа"));
    m_books->setObjectName(QStringLiteral("Books"));
    m_documents->setObjectName(QStringLiteral("Documents"));
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_problem->setObjectName(QStringLiteral("Problem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->setWordWrap(true);
    m_documents->setMinimumContentsLength(40);

    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(tr("Книга:"), this));
    choice->addWidget(m_books, 1);
    choice->addWidget(new QLabel(tr("Документ:"), this));
    choice->addWidget(m_documents, 3);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_picture);
    scroll->setBackgroundRole(QPalette::Dark);
    auto *note = new QLabel(tr("Так программа напечатает документ по этой форме, когда она будет сохранена. "
                               "Шрифты и толщину линий при печати программа берёт из своих настроек "
                               "(«Настройка»), поэтому на бумаге они могут отличаться от показанных."),
        this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(m_problem);
    layout->addWidget(scroll, 1);
    layout->addWidget(note);
    layout->addWidget(buttons);
    resize(1040, 820);

    const platform::ProgramDir dir(programDir);
    m_books->addItems(bookNames(dir));
    const QString current = currentBookName(dir);
    // The match is on the whole name, regardless of case. If the current book is unknown or not in
    // the folder, the combo box stays on its first item.
    if (const int at = m_books->findText(current, Qt::MatchFixedString); at >= 0)
        m_books->setCurrentIndex(at);
    connect(m_books, &QComboBox::currentIndexChanged, this, &DocumentPreview::openBook);
    connect(m_documents, &QComboBox::currentIndexChanged, this, &DocumentPreview::draw);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    openBook();
}

void DocumentPreview::openBook()
{
    // clear(), the first addItem() and setCurrentIndex() each change the current index and would
    // each start draw(), partly with a list still being filled. The signals are held back and
    // draw() is called once at the end.
    m_documents->blockSignals(true);
    m_documents->clear();
    // Cleared here and not in draw(), so that a message about the book outlasts the drawing that
    // follows, unless draw() has a problem of its own to report.
    m_problem->clear();
    if (m_books->count() == 0)
        m_problem->setText(tr("В папке программы нет книг с документами: показана форма без данных."));
    try {
        if (m_books->count() > 0) {
            m_register = readBook(platform::ProgramDir(m_programDir), m_books->currentText());
            // The register row travels with the item as its data, for draw() to read.
            // bookDocuments() returns the whole list before the first item is added, so if it
            // throws, the list of documents stays empty.
            for (const BookDocument &d : bookDocuments(m_document.frame(), m_document.objects(), m_register))
                m_documents->addItem(d.label, d.row);
            // Picks the last document. For a book without documents this is index -1, no choice.
            m_documents->setCurrentIndex(m_documents->count() - 1);
        }
    } catch (const platform::RuntimeError &error) {
        m_problem->setText(tr("Книга «%1» не прочитана: %2").arg(m_books->currentText(), error.message()));
    }
    m_documents->blockSignals(false);
    // Also reached after a failure or without books: no document is chosen then, so the form is
    // drawn without data.
    draw();
}

void DocumentPreview::draw()
{
    const QSize sheet(int(kSheet.width() * kZoom), int(kSheet.height() * kZoom));
    // The row comes from the item's data, not from its index: when rows 1 and 3 are listed, index
    // 1 means row 3. Without a document -1 asks formWithDocument() for the form alone.
    const int row = m_documents->currentIndex() >= 0 ? m_documents->currentData().toInt() : -1;
    try {
        // The form is built anew for each drawing, so the data of the document shown before cannot
        // remain in its blocks.
        const FormPicture picture
            = drawFormPicture(formWithDocument(m_document.frame(), m_document.objects(), m_register, row),
                sheet, kZoom, m_programDir);
        // The image is shown even if the renderer reports an error, so that the part it did draw
        // can be seen beside the message.
        m_picture->setPixmap(QPixmap::fromImage(picture.image));
        if (!picture.error.isEmpty())
            m_problem->setText(tr("Форма нарисована не вся: %1").arg(picture.error));
    } catch (const platform::RuntimeError &error) {
        m_problem->setText(error.message());
    }
    // The scroll area leaves its widget's size alone, so the label has to take the size of the new
    // picture itself.
    m_picture->adjustSize();
}

} // namespace designer
