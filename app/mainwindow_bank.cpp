// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exchange with bank client programs: export of the selected documents, import.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "app/core/bankdocuments.h"
#include "bankexchange/exchangereader.h"
#include "bankexchange/exchangewriter.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/ui.h"
#include "requisites/documentcheck.h"
#include "workspace/workspace.h"

#include <QMenu>
#include <QStandardPaths>

namespace app {

namespace {

const QString exchangeFilter = QStringLiteral("Файлы обмена с банком (*.txt)|*.txt|Все файлы (*.*)|*.*");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// "№ 14: ИНН плательщика: Неверное контрольное число ИНН" for each document that fails a check.
QStringList failedChecks(
    const QList<bankexchange::ExchangeDocument> &documents, const QSet<QString> &knownBiks)
{
    const requisites::BikKnown bikKnown
        = [&knownBiks](const QString &bik) { return knownBiks.contains(bik); };
    QStringList lines;
    for (const bankexchange::ExchangeDocument &doc : documents) {
        const QList<requisites::Finding> findings = requisites::checkDocument(
            [&doc](const QString &alias) { return doc.fields.value(alias); }, bikKnown);
        if (!findings.isEmpty())
            lines.append(
                u"№ " + doc.fields.value(QStringLiteral("<Nomer>")) + u": " + requisites::summary(findings));
    }
    return lines;
}

// The list the export's question shows: a long one is cut, so the question's buttons stay on the screen.
QString failedList(const QStringList &failed)
{
    constexpr qsizetype shown = 15;
    if (failed.size() <= shown)
        return failed.join(u'\n');
    return failed.first(shown).join(u'\n')
        + QStringLiteral("\n… и ещё документов: %1").arg(failed.size() - shown);
}

} // namespace

void TForm1::addBankExchangeCommands()
{
    auto command = [this](const QString &name, const QString &text, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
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
    file->insertSeparator(m_form->N6);
    file->insertActions(m_form->N6, { exportWindows, exportDos, import });
    file->insertSeparator(m_form->N6);
    m_popup->addSeparator();
    m_popup->addActions({ exportWindows, exportDos });
}

QList<int> TForm1::selectedDocumentRows() const
{
    const gridtable::StringGrid *view = m_form->StringGrid2;
    QList<int> rows;
    for (int viewRow = view->selectionTop(); viewRow <= view->selectionBottom(); ++viewRow)
        rows.append(registerRowOf(m_viewRows, viewRow));
    return rows;
}

void TForm1::ExportToBank(bankexchange::Encoding encoding)
{
    m_ws.printForm.LoadPrintForm(m_ws.printFormPath());
    const QList<bankexchange::ExchangeDocument> documents
        = documentsOfRows(m_ws.printForm, m_ws.registerTable, selectedDocumentRows(), m_ws.locale);
    if (documents.isEmpty())
        return;
    const QStringList failed = failedChecks(documents, knownBiks(m_windows.bankTables()));
    if (!failed.isEmpty()
        && m_ui.messageBox(QStringLiteral("В реквизитах документов есть ошибки:\n") + failedList(failed)
                   + QStringLiteral("\n\nВыгрузить всё равно?"),
               QString(), platform::Buttons::YesNo, platform::Icon::Warning)
            != platform::mrYes)
        return;
    const QString path = m_ui.dialogs().saveFile({ QStringLiteral("Выгрузить в банк"), exchangeFilter,
        documentsFolder(), QStringLiteral("1c_to_kl.txt") });
    if (path.isEmpty())
        return;
    const bankexchange::ExchangeHeader header { encoding, QStringLiteral("Tarnwick " TARNWICK_VERSION),
        QDateTime::currentDateTime() };
    bankexchange::saveExchange(path, documents, header);
    m_form->StatusBar1->showMessage(QStringLiteral("Выгружено документов: %1").arg(documents.size()));
}

void TForm1::ImportFromBank()
{
    if (m_currentBook.isEmpty())
        CreateBook();
    if (m_currentBook.isEmpty())
        return;
    m_bookHold.requireWritable();
    const QString path = m_ui.dialogs().openFile(
        { QStringLiteral("Загрузить из банка"), exchangeFilter, documentsFolder(), QString() });
    if (path.isEmpty())
        return;
    // A malformed file is refused whole, before any document is added.
    const QList<bankexchange::ExchangeDocument> documents = bankexchange::loadExchange(path);
    m_ws.printForm.LoadPrintForm(m_ws.printFormPath());
    keepRegisterRowInside();
    m_ws.registerRow = addDocuments(m_ws.printForm, m_ws.registerTable, m_ws.registerRow, documents,
        m_ws.settings.digitCount, m_ws.locale, m_ws.settings.amountFormats);
    RebuildView();
    m_form->StatusBar1->showMessage(QStringLiteral("Загружено документов: %1").arg(documents.size()));
}

} // namespace app
