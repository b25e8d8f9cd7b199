// SPDX-License-Identifier: GPL-3.0-or-later
// Each action shows the register view once: the editor's close and the activation after it, the tax sort;
// a view built before the editor's save is built anew; the close repaints the saved row, not the whole
// window; exit writes once.
#include "shellfixture.h"

#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolBar>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

const QList<QStringList> kTaxes = { { u"1"_s, u"05.02.2003"_s, u"Альфа"_s, u"39210202010061000160"_s },
    { u"2"_s, u"06.02.2003"_s, u"Бета"_s, u""_s },
    { u"3"_s, u"07.02.2003"_s, u"Гамма"_s, u"18210102010011000110"_s } };

// Counts the paints of the widgets it watches.
class PaintCount : public QObject {
public:
    explicit PaintCount(const QList<QWidget *> &widgets)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    int of(const QWidget *widget) const { return m_paints.value(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints[watched];
        return false;
    }

private:
    QHash<const QObject *, int> m_paints;
};

} // namespace

class TestRegisterRebuilds : public QObject {
    Q_OBJECT

private slots:
    void closingTheEditorShowsTheViewOnce_data()
    {
        // When the activation arrives: 0 after the close, 1 after the save before the close
        // returns, 2 while the editor is open, before the save, 3 as the editor opens (a late
        // activation left by an earlier dialog). Only the saved row is shown anew, unless the
        // activation rebuilt the view after the save.
        QTest::addColumn<int>("activationAt");
        QTest::addColumn<int>("rebuilds");
        QTest::addColumn<int>("shownTimes");
        QTest::newRow("activation after the close") << 0 << 0 << 1;
        QTest::newRow("activation before the close returns") << 1 << 1 << 1;
        QTest::newRow("activation before the save") << 2 << 1 << 2;
        QTest::newRow("activation while editing") << 3 << 1 << 2;
    }
    void closingTheEditorShowsTheViewOnce()
    {
        QFETCH(int, activationAt);
        QFETCH(int, rebuilds);
        QFETCH(int, shownTimes);
        ShellFixture shell;
        shell.startWithDocuments(kTaxes);
        shell.grid().setCurrentRow(2);
        QSignalSpy shown(shell.grid().model(), &QAbstractItemModel::modelReset);
        QSignalSpy rowShown(shell.grid().model(), &QAbstractItemModel::dataChanged);
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            if (activationAt == 3)
                shell.activate();
            auto *recipient = child<QPlainTextEdit>(editor, "Memo4");
            recipient->selectAll();
            type(recipient, u"Дельта"_s);
            if (activationAt == 2)
                shell.activate();
            trigger(editor, "Button11");
            trigger(editor, "Button17");
            if (activationAt == 1)
                shell.activate();
        });
        click(&shell.main(), "RxSpeedButton3");
        if (activationAt == 0)
            shell.activate();
        QCOMPARE(shown.count(), rebuilds);
        QCOMPARE(shown.count() + rowShown.count(), shownTimes);
        QCOMPARE(shell.viewColumn(u"Получатель"_s), (QStringList { u"Альфа"_s, u"Дельта"_s, u"Гамма"_s }));
        // Any other window coming back still builds the view anew, as after a removal.
        clickOnBar(&shell.main(), "N41", "Button2");
        shell.activate();
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
        QCOMPARE(shell.errors(), QStringList());
    }

    // A late activation while a new document is edited builds a view without its empty row, which
    // marks another document: the save still goes into the new row.
    void anActivationWhileANewDocumentIsEditedLeavesTheOthersAlone()
    {
        ShellFixture shell;
        shell.startWithDocuments(kTaxes);
        shell.grid().setCurrentRow(2);
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            shell.activate();
            type(child<QPlainTextEdit>(editor, "Memo4"), u"Дельта"_s);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton2");
        QCOMPARE(shell.errors(), QStringList());
        const QStringList recipients = { u"Альфа"_s, u"Бета"_s, u"Гамма"_s, u"Дельта"_s };
        QCOMPARE(shell.registerColumn(u"Получатель"_s), recipients);
        QCOMPARE(shell.viewColumn(u"Получатель"_s), recipients);
    }

    // The window around the view looks as before, so only the saved row is painted again.
    void closingTheEditorRepaintsTheSavedRowAlone()
    {
        if (QGuiApplication::platformName() != u"offscreen")
            QSKIP("A window system repaints what the editor covered as it closes.");
        ShellFixture shell;
        shell.startWithDocuments(kTaxes);
        shell.grid().setCurrentRow(2);
        QWidget *view = shell.grid().viewport();
        shell.main().show();
        {
            const PaintCount shown({ view });
            QTRY_VERIFY(shown.of(view) > 0);
        }
        QWidget *toolBar = child<QToolBar>(&shell.main(), "SpeedBar1");
        QWidget *menuBar = shell.main().menuBar();
        const PaintCount paints({ toolBar, menuBar, view });
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            auto *recipient = child<QPlainTextEdit>(editor, "Memo4");
            recipient->selectAll();
            type(recipient, u"Дельта"_s);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton3");
        QTRY_VERIFY(paints.of(view) > 0);
        QCOMPARE(paints.of(toolBar), 0);
        QCOMPARE(paints.of(menuBar), 0);
        QCOMPARE(shell.viewColumn(u"Получатель"_s), (QStringList { u"Альфа"_s, u"Дельта"_s, u"Гамма"_s }));
        shell.main().hide();
    }

    void sortsBudgetCodesAndShowsTheViewOnce()
    {
        ShellFixture shell;
        shell.startWithDocuments(kTaxes);
        QSignalSpy shown(shell.grid().model(), &QAbstractItemModel::modelReset);
        trigger(&shell.main(), "N21");
        QCOMPARE(shell.errors(), QStringList());
        QCOMPARE(shell.registerColumn(u"№"_s), (QStringList { u"3"_s, u"2"_s, u"1"_s }));
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"3"_s, u"1"_s }));
        QCOMPARE(shown.count(), 1);
        // The rows without a code come back with the next activation.
        shell.activate();
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"3"_s, u"2"_s, u"1"_s }));
    }

    void exitCopiesTheRegisterJustWritten()
    {
        ShellFixture shell;
        shell.startWithDocuments(kTaxes);
        shell.stop();
        const QByteArray written = [&] {
            QFile f(shell.path(u"Document/Касса.ptd"_s));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(written.contains(platform::cp1251::encode(u"18210102010011000110"_s)));
        QFile copy(shell.path(u"Document/Касса.iptd"_s));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), written);
    }

    void aRegisterThatCannotBeWrittenStillReachesItsCopy()
    {
        ShellFixture shell;
        shell.startWithDocuments(kTaxes);
        // A folder in the register file's place makes its write fail.
        QVERIFY(QFile::remove(shell.path(u"Document/Касса.ptd"_s)));
        QVERIFY(QDir(shell.dir.path()).mkpath(u"Document/Касса.ptd"_s));
        shell.stop();
        QCOMPARE(shell.ui.scriptedBoxes.texts().size(), 1);
        const QStringList copy = shell.lines(u"Document/Касса.iptd"_s);
        QVERIFY(copy.contains(u"39210202010061000160"_s));
    }
};

QTEST_MAIN(TestRegisterRebuilds)
#include "tst_register_rebuilds.moc"
