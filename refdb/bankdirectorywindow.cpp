// SPDX-License-Identifier: GPL-3.0-or-later
// The bank directory window: reading BANC3.BAS while the program stays responsive, and the ED807 import.
#include "bankdirectorywindow.h"

#include "bankdirectory.h"
#include "databasegrid.h"
#include "ed807.h"
#include "ui_referencewindow.h"

#include "platform/guard.h"
#include "platform/ui.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>

namespace refdb {
namespace {

using namespace Qt::StringLiterals;

const QString kDirectoryFile = u"BANC3.BAS"_s;
// Letting events run after every line would cost more than the reading; every 20 ms keeps the
// program as responsive. Even the clock costs a fifth of the reading when asked at every line.
constexpr qint64 kEventInterval = 20;
constexpr int kLinesPerClockLook = 64;
constexpr int kProgressSteps = 1000;

// Lets pending events run when the last time they ran is long enough ago.
class PendingEvents {
public:
    PendingEvents() { m_since.start(); }
    void operator()()
    {
        if (++m_lines < kLinesPerClockLook)
            return;
        m_lines = 0;
        if (m_since.elapsed() < kEventInterval)
            return;
        QCoreApplication::processEvents();
        m_since.restart();
    }

private:
    QElapsedTimer m_since;
    int m_lines = 0;
};

} // namespace

TForm14::TForm14(const platform::ProgramDir &programDir, platform::Ui &ui, QWidget *parent)
    : ReferenceWindow(bankDirectoryWindow(), ui, parent), m_programDir(programDir)
{
    replaceTable(emptyBankDirectory());
    platform::runGuarded(ui, [this] { reload(); });
}

void TForm14::addControls()
{
    form().Panel1->hide();
    auto *update = new QPushButton(u"Обновить из справочника БИК..."_s, form().Panel3);
    update->setObjectName(u"Button7"_s);
    update->setAutoDefault(false);
    form().BottomBar->insertWidget(0, update);
    connect(update, &QPushButton::clicked, this, platform::guarded(ui(), this, &TForm14::Button7Click));
}

void TForm14::reload()
{
    gridtable::GridTable banks = emptyBankDirectory();
    for (int c = 0; c < banks.columnCount(); ++c)
        banks.setColumnWidth(c, table().columnWidth(c));
    const auto show = qScopeGuard([&] { replaceTable(std::move(banks)); });
    readBankDirectory(banks, m_programDir.file(kDirectoryFile), PendingEvents());
}

void TForm14::Button7Click()
{
    const QString source = ui().dialogs().openFile({ u"Обновить из справочника БИК"_s,
        u"Справочник БИК (*.xml, *.zip)|*.xml;*.zip|Все файлы|*.*"_s, QString(), QString() });
    if (source.isEmpty())
        return;
    QProgressDialog progress(u"Чтение справочника БИК..."_s, u"Отмена"_s, 0, kProgressSteps, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    const std::optional<qsizetype> count
        = importEd807(source, m_programDir.file(kDirectoryFile), [&](qint64 done, qint64 total) {
              progress.setValue(total > 0 ? int(std::min(done, total) * kProgressSteps / total) : 0);
              return !progress.wasCanceled();
          });
    progress.reset();
    if (!count)
        return;
    reload();
    ui().showMessage(u"Справочник банков обновлён, банков в нём: %1."_s.arg(*count));
}

} // namespace refdb
