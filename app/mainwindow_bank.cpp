// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exchange with bank client programs: export of chosen documents, import.
#include "mainwindow.h"

#include "exportchoicedialog.h"
#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "app/core/bankdocuments.h"
#include "app/core/exchangesummary.h"
#include "app/core/knownbanks.h"
#include "bankexchange/amount.h"
#include "bankexchange/exchangereader.h"
#include "bankexchange/exchangewriter.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/runtimeerror.h"
#include "platform/ui.h"
#include "requisites/documentcheck.h"
#include "workspace/workspace.h"

#include <QMenu>
#include <QProgressDialog>
#include <QStandardPaths>

namespace app {

namespace {

const QString exchangeFilter = QStringLiteral("Файлы обмена с банком (*.txt)|*.txt|Все файлы (*.*)|*.*");
// The import progress is scaled to this fixed range because file sizes are 64-bit while
// QProgressDialog takes int values.
constexpr int kProgressSteps = 1000;

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Labels a document in warnings and summaries by the number the user sees in the form, not by its
// position in the list.
QString numberOf(const bankexchange::ExchangeDocument &doc)
{
    return u"№ " + doc.fields.value(QStringLiteral("<Nomer>"));
}

// "№ 14: ИНН плательщика: Неверное контрольное число ИНН" for each document that fails a check.
QStringList failedChecks(
    const QList<bankexchange::ExchangeDocument> &documents, const QSet<QString> &knownBiks)
{
    // Holds the caller's set by reference, so it must not outlive this call.
    const requisites::BikKnown bikKnown
        = [&knownBiks](const QString &bik) { return knownBiks.contains(bik); };
    QStringList lines;
    for (const bankexchange::ExchangeDocument &doc : documents) {
        const QList<requisites::Finding> findings = requisites::checkDocument(
            [&doc](const QString &alias) { return doc.fields.value(alias); }, bikKnown);
        // Documents without findings add no line, so an empty result tells ExportToBank that there
        // is nothing to ask about.
        if (!findings.isEmpty())
            lines.append(numberOf(doc) + u": " + requisites::summary(findings));
    }
    return lines;
}

// The amount as form text, not a number: ExportToBank converts it once to see whether it can be
// read and again for the total.
QString amountOf(const bankexchange::ExchangeDocument &doc)
{
    return doc.fields.value(QStringLiteral("<Сумма1>"));
}

} // namespace

// Needs m_popup to exist already, as its entries are appended there. The same two export actions
// serve both menus, while import is offered in the File menu only.
void TForm1::addBankExchangeCommands()
{
    auto command = [this](const QString &name, const QString &text, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        // The guard wraps every handler, so the commands below can let errors out of ExportToBank
        // and ImportFromBank.
        connect(action, &QAction::triggered, this, platform::guarded(m_ui, handler));
        return action;
    };
    QAction *exportWindows = command(QStringLiteral("ExportToBank"), QStringLiteral("Выгрузить в банк..."),
        [this] { ExportToBank(bankexchange::Encoding::Windows); });
    QAction *exportDos = command(QStringLiteral("ExportToBankDos"),
        QStringLiteral("Выгрузить в банк (DOS)..."), [this] { ExportToBank(bankexchange::Encoding::Dos); });
    QAction *import = command(QStringLiteral("ImportFromBank"), QStringLiteral("Загрузить из банка..."),
        [this] { ImportFromBank(); });
    QMenu *file = m_form->N1;
    // Everything is inserted before N6, so call order is menu order: separator, the three
    // commands, separator, N6.
    file->insertSeparator(m_form->N6);
    file->insertActions(m_form->N6, { exportWindows, exportDos, import });
    file->insertSeparator(m_form->N6);
    m_popup->addSeparator();
    m_popup->addActions({ exportWindows, exportDos });
}

// The grid's selection counts view rows, which m_viewRows translates to register rows. Both ends
// are included: view rows 3 to 5 give three entries.
QList<int> TForm1::selectedDocumentRows() const
{
    const gridtable::StringGrid *view = m_form->StringGrid2;
    QList<int> rows;
    for (int viewRow = view->selectionTop(); viewRow <= view->selectionBottom(); ++viewRow)
        rows.append(registerRowOf(m_viewRows, viewRow));
    return rows;
}

// No value means the user cancelled; an empty list means that no document matched. ExportToBank
// stops on both.
std::optional<QList<bankexchange::ExchangeDocument>> TForm1::documentsToExport()
{
    QList<int> rows = selectedDocumentRows();
    m_ws.loadPrintForm();
    // A selection of several rows is taken as the user's choice and exported without the dialog.
    if (rows.size() != 1)
        return documentsOfRows(m_ws.printForm, m_ws.registerTable, rows, m_ws.locale);
    // One row selected: the selected document, those of a period or the whole book.
    if (!m_exportChoice)
        m_exportChoice = new ExportChoiceDialog(this);
    // Collected before the dialog opens, because the document's date is what the dialog is reset
    // with. A row that yields no document gives a null date.
    const QList<bankexchange::ExchangeDocument> selected
        = documentsOfRows(m_ws.printForm, m_ws.registerTable, rows, m_ws.locale);
    m_exportChoice->reset(selected.isEmpty() ? QDate() : selected.constFirst().date);
    if (m_ui.showModal(m_exportChoice) != platform::mrOk)
        return std::nullopt;
    if (m_exportChoice->choice() == ExportChoiceDialog::Choice::Selected)
        return selected;
    // Both remaining choices start from the whole register; only the period narrows it afterwards.
    QList<bankexchange::ExchangeDocument> documents
        = documentsOfRows(m_ws.printForm, m_ws.registerTable, allRows(m_ws.registerTable), m_ws.locale);
    if (m_exportChoice->choice() == ExportChoiceDialog::Choice::Period) {
        const QDate from = m_exportChoice->from();
        const QDate to = m_exportChoice->to();
        // Both ends of the period count: for 01.03 to 31.03 a document of 31.03 stays and one of
        // 01.04 goes. An undated document cannot be placed in a period and is dropped here, though
        // the whole-book choice keeps it.
        documents.removeIf([from, to](const bankexchange::ExchangeDocument &doc) {
            return !doc.date.isValid() || doc.date < from || doc.date > to;
        });
        if (documents.isEmpty())
            m_ui.showMessage(QStringLiteral("В книге нет документов с датой с %1 по %2.")
                                 .arg(from.toString(QStringLiteral("dd.MM.yyyy")),
                                     to.toString(QStringLiteral("dd.MM.yyyy"))));
    }
    return documents;
}

// Nothing is written until the amounts are sorted out, failed checks are confirmed, and the path
// and any replacement are accepted. Leaving at any of these steps creates no file.
void TForm1::ExportToBank(bankexchange::Encoding encoding)
{
    const std::optional<QList<bankexchange::ExchangeDocument>> chosen = documentsToExport();
    if (!chosen || chosen->isEmpty())
        return;
    const QList<bankexchange::ExchangeDocument> &documents = *chosen;
    // An amount that cannot be read is never written to a bank file.
    QStringList unreadable;
    QList<bankexchange::ExchangeDocument> readable;
    for (const bankexchange::ExchangeDocument &doc : documents) {
        // An empty conversion marks an unreadable amount. With one such document among three, the
        // other two go on and the third is named in the final summary.
        if (bankexchange::amountToExchange(amountOf(doc)).isEmpty())
            unreadable.append(QStringLiteral("%1 («%2»)").arg(numberOf(doc), amountOf(doc)));
        else
            readable.append(doc);
    }
    if (readable.isEmpty()) {
        m_ui.showMessage(QStringLiteral("Ничего не выгружено, сумма не читается:\n")
            + shortList(unreadable, QStringLiteral("документов")));
        return;
    }
    // Only documents that can still be exported are checked, so the question never concerns one
    // already left out.
    const QStringList failed = failedChecks(readable, knownBiks(m_windows.bankTables()));
    if (!failed.isEmpty()
        && m_ui.messageBox(QStringLiteral("В реквизитах документов есть ошибки:\n")
                   + shortList(failed, QStringLiteral("документов"))
                   + QStringLiteral("\n\nВыгрузить всё равно?"),
               QString(), platform::Buttons::YesNo, platform::Icon::Warning)
            != platform::mrYes)
        return;
    const QString path = m_ui.dialogs().saveFile({ QStringLiteral("Выгрузить в банк"), exchangeFilter,
        documentsFolder(), QStringLiteral("1c_to_kl.txt") });
    if (path.isEmpty())
        return;
    if (!m_ui.mayReplace(path))
        return;
    const bankexchange::ExchangeHeader header { encoding, QStringLiteral("Tarnwick " TARNWICK_VERSION),
        QDateTime::currentDateTime() };
    // The result refers to documents by their index in readable, so that list must keep its order
    // until the summary is built.
    const bankexchange::ExchangeFile file = bankexchange::saveExchange(path, readable, header);

    ExportSummary summary { path,
        encoding == bankexchange::Encoding::Dos ? QStringLiteral("DOS") : QStringLiteral("Windows"),
        file.written.size(), 0, {}, unreadable };
    // Only written documents count towards the total, which is summed in whole kopecks and so
    // gathers no rounding error.
    for (qsizetype i : file.written)
        summary.kopecks += kopecksOf(bankexchange::amountToExchange(amountOf(readable.at(i))));
    for (qsizetype i : file.fitted)
        summary.fitted.append(numberOf(readable.at(i)));
    const QString text = exportSummaryText(summary);
    m_form->StatusBar1->showMessage(text.section(u'\n', 0, 0));
    m_ui.showMessage(text);
}

void TForm1::ImportFromBank()
{
    if (m_currentBook.isEmpty())
        CreateBook();
    // Still empty when the user closed the new-book dialog without creating a book.
    if (m_currentBook.isEmpty())
        return;
    // Comes before the file dialog, so a book that may not be written stops the import before the
    // user picks a file.
    m_bookHold.requireWritable();
    const QString path = m_ui.dialogs().openFile(
        { QStringLiteral("Загрузить из банка"), exchangeFilter, documentsFolder(), QString() });
    if (path.isEmpty())
        return;
    m_ws.loadPrintForm();
    keepRegisterRowInside();
    // The import's BIK check refers to this set, so it is declared first and outlives the import.
    const QSet<QString> biks = knownBiks(m_windows.bankTables());
    DocumentImport import(m_ws.printForm, m_ws.registerTable, m_ws.settings.digitCount, m_ws.locale,
        m_ws.settings.amountFormats, [&biks](const QString &bik) { return biks.contains(bik); });

    QProgressDialog progress(
        QStringLiteral("Загрузка документов из банка..."), QStringLiteral("Отмена"), 0, kProgressSteps, this);
    progress.setWindowTitle(QStringLiteral("Загрузить из банка"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    std::optional<bankexchange::ExchangeReport> report;
    try {
        report = importExchange(path, import, [&progress](qint64 done, qint64 total) {
            // Three quarters of a file gives 750. The cap keeps the value within the range if done
            // exceeds total, and an empty file shows 0 instead of dividing by zero.
            progress.setValue(total > 0 ? int(std::min(done, total) * kProgressSteps / total) : 0);
            // Returning false asks the reader to stop; a cancelled import then arrives below as a
            // missing report, not as an exception.
            return !progress.wasCanceled();
        });
    } catch (const platform::RuntimeError &e) {
        // A file that cannot be read adds nothing, and the message names it.
        import.undo();
        // An error whose text and message differ is passed on unchanged; otherwise it is rebuilt
        // with the path and the read action.
        if (e.text() != e.message())
            throw;
        throw platform::fileError(e.message(), path, platform::FileAction::Read);
    } catch (...) {
        import.undo();
        throw;
    }
    // Closes the progress window before a message box opens over it.
    progress.reset();
    if (!report) {
        import.undo();
        m_ui.showMessage(QStringLiteral("Загрузка из файла «%1» отменена, книга не изменилась.").arg(path));
        return;
    }
    // The selected row is settled before the rebuild, which shows the register with the new
    // documents.
    m_ws.registerRow = import.finish(m_ws.registerRow);
    RebuildView();
    const QString text
        = importSummaryText({ path, *report, import.added(), import.numbered(), import.withWarnings() });
    m_form->StatusBar1->showMessage(text.section(u'\n', 0, 0));
    m_ui.showMessage(text);
}

} // namespace app
