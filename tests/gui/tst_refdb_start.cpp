// SPDX-License-Identifier: GPL-3.0-or-later
// The reference windows at start: tables read and files locked, controls built only when first shown, in
// the state a build at start gives them.
#include "refdbfixture.h"
#include "tests/errorof.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>

using namespace shelltest;
using namespace refdbtest;
using namespace Qt::StringLiterals;

namespace {

// The databases' files and the bank directory in the order their windows are made.
const QStringList kStartFiles = { u"postavchik.bds"_s, u"BaseLUSCH.bds"_s, u"Bankplat.bds"_s,
    u"Bankpolush.bds"_s, u"Naznach.bds"_s, u"BANC3.BAS"_s, u"Nalog.bds"_s };
const QStringList kStartWindows
    = { u"TForm3"_s, u"TForm4"_s, u"TForm6"_s, u"TForm7"_s, u"TForm10"_s, u"TForm14"_s, u"TForm18"_s };

refdb::ReferenceWindow *windowNamed(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return qobject_cast<refdb::ReferenceWindow *>(widget);
    }
    return nullptr;
}

// What a shown window holds and shows: its table, selection, search texts, sizes and every control.
struct Shown {
    QStringList state;
    gridtable::GridTable table;
    QImage picture;
};

Shown shownState(refdb::ReferenceWindow &window)
{
    Shown shown;
    shown.table = window.table();
    QStringList &state = shown.state;
    state << window.windowTitle() << QString::number(window.selectedRow())
          << u"%1x%2"_s.arg(window.width()).arg(window.height());
    for (int field = 1; field <= window.searchFieldCount(); ++field)
        state << window.searchText(field);
    const refdb::DatabaseGrid &grid = window.grid();
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        state << u"column %1: %2"_s.arg(c).arg(grid.columnWidth(c));
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        state << u"row %1: %2"_s.arg(r).arg(grid.rowHeight(r));
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        QString text;
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        state << u"%1 %2 %3 %4"_s.arg(QString::fromLatin1(control->metaObject()->className()),
            control->objectName(), control->isVisible() ? u"shown"_s : u"hidden"_s, text);
    }
    // The focus chain, as Tab walks it.
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        state << u"focus "_s + w->objectName();
    shown.picture = window.grab().toImage();
    return shown;
}

// Starts a program, builds the window's controls at once when early (as the start used to) and shows it after
// a caller's changes to its table, shown as callers show them, and, with putTexts, a search text that finds
// the changed last row.
Shown shownAfterChanges(const QString &name, bool early, bool putTexts)
{
    ShellFixture shell;
    shell.start();
    refdb::ReferenceWindow *window = windowNamed(name);
    if (!window)
        qFatal("no window %s", qPrintable(name));
    if (early)
        window->buildControls();
    gridtable::GridTable &table = window->table();
    table.setCell(0, table.rowCount() - 1, u"ИЗМЕНЕНО ДО ПОКАЗА"_s);
    table.setColumnWidth(0, 150);
    window->refreshTable();
    if (putTexts)
        window->putSearchText(1, u"ИЗМЕНЕНО"_s);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("%s is not exposed", qPrintable(name));
    Shown shown = shownState(*window);
    window->hide();
    return shown;
}

} // namespace

class TestRefdbStart : public QObject {
    Q_OBJECT

private slots:
    // The files are read at start, in the windows' order: each missing one is reported then, in that order.
    void theStartReadsTheFilesInOrder()
    {
        ShellFixture shell;
        QStringList expected;
        for (const QString &file : kStartFiles) {
            QVERIFY(QFile::remove(shell.path(file)));
            expected << shownFileError(u"File not found"_s, shell.path(file), platform::FileAction::Read);
        }
        shell.start();
        QCOMPARE(shell.errors(), expected);
    }

    // The tables are read and the files locked, through the first activation and the exit's saves, while no
    // window has a control.
    void theStartReadsAndLocksWithoutBuildingControls()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        const refdb::ReferenceWindows databases = shell.windows->referenceWindows();
        for (const refdb::Database database :
            { refdb::Database::Payers, refdb::Database::Recipients, refdb::Database::PayerBanks,
                refdb::Database::RecipientBanks, refdb::Database::Purposes, refdb::Database::Taxes }) {
            const refdb::DatabaseWindow &window = databases.window(database);
            QVERIFY2(window.lock().isLocked(), qPrintable(window.objectName()));
            QVERIFY(window.table().rowCount() >= 2);
        }
        QCOMPARE(databases.taxes->table().cell(0, 1).isEmpty(), false);
        QCOMPARE(shell.windows->bankTables().first()->rowCount(), 15);
        shell.main().close();
        for (const QString &name : kStartWindows) {
            refdb::ReferenceWindow *window = windowNamed(name);
            QVERIFY2(window, qPrintable(name));
            QVERIFY2(!window->controlsBuilt(), qPrintable(name));
            QVERIFY2(window->findChildren<QWidget *>().isEmpty(), qPrintable(name));
        }
        QCOMPARE(shell.errors(), QStringList());
    }

    void aWindowBuiltWhenShownShowsWhatOneBuiltAtStartShows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("putTexts");
        for (const QString &name : kStartWindows) {
            QTest::addRow("%s", qPrintable(name)) << name << false;
            QTest::addRow("%s, a search text put in first", qPrintable(name)) << name << true;
        }
    }
    void aWindowBuiltWhenShownShowsWhatOneBuiltAtStartShows()
    {
        QFETCH(QString, window);
        QFETCH(bool, putTexts);
        const Shown early = shownAfterChanges(window, true, putTexts);
        const Shown late = shownAfterChanges(window, false, putTexts);
        QCOMPARE(late.state, early.state);
        QVERIFY(late.table == early.table);
        QCOMPARE(late.picture, early.picture);
        if (putTexts)
            QCOMPARE(late.state.at(1), QString::number(late.table.rowCount() - 1));
    }
};

QTEST_MAIN(TestRefdbStart)
#include "tst_refdb_start.moc"
