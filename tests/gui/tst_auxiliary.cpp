// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer, the first-start guide and the about box, driven through the real windows.
#include "shellfixture.h"
#include "tests/errorof.h"

#include "auxiliary/firststartguide.h"
#include "auxiliary/helpplacement.h"
#include "auxiliary/helpviewer.h"
#include "editor/editorwindow.h"
#include "editor/taxperioddialog.h"

#include <QCursor>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Sends the activation event directly, so the window's handler runs before this returns, even for
// a hidden window and whatever the window system does with real focus. The topic list tests rely
// on that: the viewer reads the help folder again on this event.
void activateWindow(QWidget &window)
{
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &event);
}

// Reads the names in the order shown and refreshes nothing. A test that changed the folder has to
// call activateWindow first, or it gets the old list.
QStringList topicList(auxiliary::TForm16 &viewer)
{
    QStringList names;
    QListWidget *list = child<QListWidget>(&viewer, "ListBox1");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Plain text drops character formats, so comparisons see the wording only. Links have to be looked
// up in the document's fragments instead.
QString shownText(auxiliary::TForm16 &viewer)
{
    return child<QTextBrowser>(&viewer, "RichEdit1")->document()->toPlainText();
}

// Ticks a demonstration's timer by hand until it stops; the number of ticks it took.
template <class Tick> int tickUntilStopped(QTimer &timer, Tick tick)
{
    // The handler is called directly instead of waiting for timeouts, so the count does not depend
    // on the clock. The timer is checked before each call, so the tick that stops it is counted
    // too. The limit of 100,000 keeps a walk that never stops from hanging the run, and its count
    // then fails the caller's comparison.
    int ticks = 0;
    while (timer.isActive() && ticks < 100'000) {
        tick();
        ++ticks;
    }
    return ticks;
}

} // namespace

// Qt Test runs the private slots in order of declaration and pairs a slot ending in _data with the
// one of the same name. Tests that need a program build their own ShellFixture, so files added to
// or removed from one help folder do not reach the next test.
class TestAuxiliary : public QObject {
    Q_OBJECT

private slots:
    void helpFromTheMenuShowsTheGeneralTopic();
    void editorHelpMovesTheEditorBelowTheViewerAndBack();
    void topicListFollowsTheHelpFolder();
    void viewerLeavesItsOpenerFree_data();
    void viewerLeavesItsOpenerFree();
    void helpOfAModalWindowStandsBelowIt();
    void unreadableTopicsAndAMissingFolderShowTheError();
    void addressesBecomeLinks();
    void guideShowsWithoutACurrentBook();
    void demonstrationOneCreatesABookAndReturnsOnPageTwo();
    void demonstrationTwoAddsADocument();
    void unreachableTargetStopsTheWalk();
    void aboutBoxShowsTodayAndOpensThePage();
};

void TestAuxiliary::helpFromTheMenuShowsTheGeneralTopic()
{
    ShellFixture shell;
    shell.start();
    shell.activate();
    auxiliary::TForm16 &viewer = shell.windows->form16();
    QCOMPARE(viewer.windowTitle(), u"Справка"_s);
    QCOMPARE(viewer.size(), QSize(1027, 371));
    QVERIFY(viewer.windowFlags() & Qt::WindowStaysOnTopHint);
    // Both coordinates differ from 0, so the checks can tell an untouched editor (30, 120) from
    // one whose top alone was reset (30, 0).
    shell.editorWindow().move(30, 120);
    trigger(&shell.main(), "N46");
    QVERIFY(viewer.isVisible());
    QVERIFY(shownText(viewer).startsWith(u"Платежное поручение"_s));
    // The main menu's entry leaves the editor where it is; closing the viewer still puts its top at 0.
    QCOMPARE(shell.editorWindow().y(), 120);
    click(&viewer, "Button1");
    QVERIFY(!viewer.isVisible());
    QCOMPARE(shell.editorWindow().pos(), QPoint(30, 0));
    QVERIFY(shell.errors().isEmpty());
}

void TestAuxiliary::editorHelpMovesTheEditorBelowTheViewerAndBack()
{
    ShellFixture shell;
    shell.startWithDocuments({ { u"000001"_s, u"03.02.2025"_s } });
    auxiliary::TForm16 &viewer = shell.windows->form16();
    QList<int> tops;
    QString shown;
    // Queued before the trigger below, because the script runs while the editor is showing and the
    // trigger returns only after it. The captured locals are therefore filled by the time they are
    // compared.
    shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
        editor->move(40, 0);
        click(editor, "SpeedButton8");
        tops << editor->y();
        shown = shownText(viewer);
        QVERIFY(viewer.isVisible());
        click(&viewer, "Button1");
        tops << editor->y();
        platform::setModalResult(editor, platform::mrCancel);
    });
    trigger(&shell.main(), "N8");
    QVERIFY(shown.startsWith(u"Номер документа основания (поле 108)"_s));
    // 371 is the viewer's height: the editor goes from top 0 to just under the viewer, and back to
    // 0 once the viewer closes.
    QCOMPARE(tops, (QList<int> { 371, 0 }));
    QVERIFY(!viewer.isVisible());
}

void TestAuxiliary::topicListFollowsTheHelpFolder()
{
    ShellFixture shell;
    shell.start();
    shell.activate();
    auxiliary::TForm16 &viewer = shell.windows->form16();
    activateWindow(viewer);
    QCOMPARE(topicList(viewer),
        (QStringList { u"Zembrolt 2003"_s, u"Дата документа"_s, u"Налоговый период"_s, u"НДОП"_s }));
    // Filling the list selects nothing, so no topic looks chosen before the user clicks one.
    QCOMPARE(child<QListWidget>(&viewer, "ListBox1")->currentRow(), -1);
    // The list is wide enough for its longest name.
    const QListWidget *topics = child<QListWidget>(&viewer, "ListBox1");
    // The list's viewport has its real width only after the window has been laid out and shown.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(topics->viewport()->width() >= topics->fontMetrics().horizontalAdvance(u"Налоговый период"_s));

    // Added while the program runs: listed at the next activation, each opening its own file.
    QFile dotted(shell.path(u"help/Акт.сверки.DCL"_s));
    // The dot inside the name checks that only the last extension is cut off, leaving
    // "Акт.сверки". The content is plain cp1251 text without RTF markup and must appear unchanged.
    QVERIFY(dotted.open(QIODevice::WriteOnly));
    dotted.write(platform::cp1251::encode(u"Сверка расчетов"));
    dotted.close();
    QFile lower(shell.path(u"help/aaa.dcl"_s));
    // A lower-case extension has to be listed as well. The name also tests the sorting: "aaa"
    // comes before "Zembrolt 2003", which a comparison by character code would reverse.
    QVERIFY(lower.open(QIODevice::WriteOnly));
    lower.write("{\\rtf1 lower case}");
    lower.close();
    // The two new files are on disk, yet the list still holds four names, since it is read again
    // only on activation.
    QCOMPARE(topicList(viewer).size(), 4);
    activateWindow(viewer);
    QCOMPARE(topicList(viewer),
        (QStringList { u"aaa"_s, u"Zembrolt 2003"_s, u"Акт.сверки"_s, u"Дата документа"_s,
            u"Налоговый период"_s, u"НДОП"_s }));
    QListWidget *list = child<QListWidget>(&viewer, "ListBox1");
    // Row 2 is the dotted name and row 5 is "НДОП", so a mix-up between rows and files would show
    // the wrong text. Emitting the signal avoids having to find the row's place on screen.
    emit list->itemClicked(list->item(2));
    QCOMPARE(shownText(viewer), u"Сверка расчетов"_s);
    emit list->itemClicked(list->item(5));
    QVERIFY(shownText(viewer).startsWith(u"Номер документа основания"_s));
    QVERIFY(shell.errors().isEmpty());
}

// Each row gives an opener's frame and the frame expected for the viewer. In the first, the usual
// frame ends above y = 371, where the opener begins, so nothing has to move.
void TestAuxiliary::viewerLeavesItsOpenerFree_data()
{
    QTest::addColumn<QRect>("opener");
    QTest::addColumn<QRect>("placed");
    // A 1920 × 1080 screen; the viewer's usual frame is (-7, -2) 1027 × 371.
    QTest::newRow("editor moved below the viewer") << QRect(0, 371, 1200, 700) << QRect(-7, -2, 1027, 371);
    // The opener ends at 280 + 520 = 800, which leaves 1080 - 800 = 280 pixels below it, so the
    // height is cut from 371 to 280.
    QTest::newRow("composer in the middle: below it, shortened")
        << QRect(740, 280, 440, 520) << QRect(0, 800, 1027, 280);
    // Below 520 there are 560 pixels free, enough for the full height of 371.
    QTest::newRow("composer at the top: below it") << QRect(100, 0, 440, 520) << QRect(0, 520, 1027, 371);
    // The opener reaches 300 + 780 = 1080, so no room is left below. The 300 pixels above it take
    // the viewer, shortened from 371.
    QTest::newRow("dialog down to the bottom: above it, shortened")
        << QRect(0, 300, 440, 780) << QRect(0, 0, 1027, 300);
    // With nothing free above or below, the strip on the right counts: 1920 - 800 = 1120 pixels,
    // wide enough for the full 1027.
    QTest::newRow("tall window on the left: to its right")
        << QRect(0, 0, 800, 1080) << QRect(800, 0, 1027, 371);
    QTest::newRow("window filling the screen: the usual place")
        << QRect(0, 0, 1920, 1080) << QRect(-7, -2, 1027, 371);
}

// The placement is calculated from rectangles alone, so this test opens no window and gives the
// same result on any real screen.
void TestAuxiliary::viewerLeavesItsOpenerFree()
{
    QFETCH(QRect, opener);
    QFETCH(QRect, placed);
    QCOMPARE(
        auxiliary::placeHelpViewer(QRect(-7, -2, 1027, 371), opener, QRect(0, 0, 1920, 1080), 150), placed);
}

void TestAuxiliary::helpOfAModalWindowStandsBelowIt()
{
    ShellFixture shell;
    shell.start();
    auxiliary::TForm16 &viewer = shell.windows->form16();
    // The period composer, modal at the top of the screen, where the viewer usually stands.
    QWidget &composer = shell.editorWindow().periodDialog();
    // This frame overlaps the viewer's usual place, so the viewer has to move for the check to
    // pass.
    composer.setGeometry(100, 0, 300, 200);
    composer.setWindowModality(Qt::ApplicationModal);
    // Unlike exec(), show() returns at once, so the test can go on while the composer is the
    // active modal window.
    composer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&composer));
    QCOMPARE(QApplication::activeModalWidget(), &composer);
    viewer.ShowTopic(u"\\help\\Налоговый период.DCL"_s);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.frameGeometry().intersects(composer.frameGeometry()));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. Adding 1 gives the
    // first free row, so the frames touch without overlapping.
    QCOMPARE(viewer.frameGeometry().top(), composer.frameGeometry().bottom() + 1);
    viewer.close();
    composer.hide();
    QVERIFY(shell.errors().isEmpty());
}

void TestAuxiliary::unreadableTopicsAndAMissingFolderShowTheError()
{
    ShellFixture shell;
    shell.start();
    shell.activate();
    auxiliary::TForm16 &viewer = shell.windows->form16();
    // Puts a known topic in the viewer first, so that the later comparison proves a failed load
    // leaves the shown text alone.
    viewer.LoadTopic(u"\\help\\НДОП.DCL"_s);
    const QString before = shownText(viewer);
    QVERIFY(QFile::remove(shell.path(u"help/Zembrolt 2003.DCL"_s)));
    trigger(&shell.main(), "N46");
    const QString missingTopic = shownFileError(
        u"File not found"_s, shell.path(u"help/Zembrolt 2003.DCL"_s), platform::FileAction::Read);
    QCOMPARE(shell.errors(), QStringList { missingTopic });
    QCOMPARE(shownText(viewer), before);
    QVERIFY(!viewer.isVisible());

    // Activated once while the folder still exists, so the list has names to lose. The second
    // activation, after the removal, must report the error and empty it.
    activateWindow(viewer);
    QVERIFY(QDir(shell.path(u"help"_s)).removeRecursively());
    activateWindow(viewer);
    // The scripted boxes keep all messages of the run, so the earlier one is expected again in
    // front of the new one.
    QCOMPARE(shell.errors(),
        (QStringList { missingTopic,
            shownFileError(u"Path not found"_s, shell.path(u"help"_s), platform::FileAction::Read) }));
    QVERIFY(topicList(viewer).isEmpty());
}

void TestAuxiliary::addressesBecomeLinks()
{
    ShellFixture shell;
    shell.start();
    shell.activate();
    auxiliary::TForm16 &viewer = shell.windows->form16();
    trigger(&shell.main(), "N46");
    activateWindow(viewer);
    QStringList links;
    QTextDocument *document = child<QTextBrowser>(&viewer, "RichEdit1")->document();
    // A link is a character format on a fragment, so every fragment of every block is visited. One
    // address may be split over several fragments, hence the check with contains() rather than a
    // count.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                links << it.fragment().charFormat().anchorHref();
        }
    }
    QVERIFY(links.contains(u"https://www.nalog.gov.ru"_s));
    emit child<QTextBrowser>(&viewer, "RichEdit1")->anchorClicked(QUrl(u"https://www.nalog.gov.ru"_s));
    QLabel *note = child<QLabel>(&viewer, "Label1");
    QVERIFY(note->text().contains(shell.ws->settings.webAddress));
    QTest::mouseClick(note, Qt::LeftButton);
    // The scripted shell records the calls in order instead of opening a browser: first the link
    // in the text, then the address from the settings behind the label.
    QCOMPARE(shell.ui.scriptedShell.openedDocuments(),
        (QList<platform::ScriptedShell::Call> {
            { u"https://www.nalog.gov.ru"_s, QString() }, { shell.ws->settings.webAddress, QString() } }));
}

void TestAuxiliary::guideShowsWithoutACurrentBook()
{
    ShellFixture shell;
    shell.start();
    auxiliary::TForm12 &guide = shell.windows->form12();
    // Starting the program does not show the guide. It appears when the main window becomes active
    // and the folder has no current book.
    QVERIFY(!guide.isVisible());
    shell.activate();
    QVERIFY(guide.isVisible());
    QCOMPARE(guide.windowTitle(), u"Первый запуск"_s);
    QCOMPARE(guide.size(), QSize(771, 317));
    QVERIFY(!guide.onSecondPage());
    QVERIFY(child<QLabel>(&guide, "Label2")
                ->text()
                .endsWith(u" 2. Щелкните по кнопке \"Добавить новый документ\"."_s));
    click(&guide, "Button2");
    QVERIFY(guide.onSecondPage());
    QVERIFY(child<QLabel>(&guide, "Label3")
                ->text()
                .endsWith(u"документ и щелкните по кнопке \"Создать подобный\"."_s));
    click(&guide, "Button1");
    QVERIFY(!guide.isVisible());
}

void TestAuxiliary::demonstrationOneCreatesABookAndReturnsOnPageTwo()
{
    ShellFixture shell;
    shell.start();
    shell.main().show();
    shell.activate();
    auxiliary::TForm12 &guide = shell.windows->form12();
    const QPoint target = shell.main().newBookDemonstration().target();
    // The cursor starts 7 pixels left of the target and 4 below it. Both axes move in the same
    // tick, so the walk takes max(7, 4) = 7 ticks.
    QCursor::setPos(target + QPoint(-7, 4));
    click(&guide, "Button3");
    QVERIFY(!guide.isVisible());
    QVERIFY(guide.timer1().isActive());
    QStringList bookDialogs;
    // Has to be queued before the ticking, since the last tick presses the button and opens the
    // book dialog inside that call.
    shell.ui.scriptedWindows.enqueue([&](QWidget *dialog) {
        bookDialogs << dialog->objectName();
        platform::setModalResult(dialog, platform::mrCancel);
    });
    QList<QPoint> walk;
    QCOMPARE(tickUntilStopped(guide.timer1(),
                 [&] {
                     guide.Timer1Timer();
                     walk << QCursor::pos();
                 }),
        7);
    // One pixel per tick on each axis while it differs.
    QCOMPARE(walk.first(), target + QPoint(-6, 3));
    // After five ticks x has gone from -7 to -2, while y reached 0 on the fourth and stays there.
    QCOMPARE(walk.at(4), target + QPoint(-2, 0));
    QCOMPARE(walk.last(), target);
    QCOMPARE(bookDialogs, QStringList { u"TForm8"_s });
    QVERIFY(guide.isVisible());
    QVERIFY(guide.onSecondPage());
}

void TestAuxiliary::demonstrationTwoAddsADocument()
{
    ShellFixture shell;
    shell.startWithDocuments({});
    shell.main().show();
    auxiliary::TForm12 &guide = shell.windows->form12();
    guide.show();
    // Button3 starts the demonstration of the page on show, so the guide is turned to page two to
    // get timer2 instead of timer1.
    click(&guide, "Button2");
    const QPoint target = shell.main().addDocumentDemonstration().target();
    QCursor::setPos(target + QPoint(3, 3));
    click(&guide, "Button3");
    QVERIFY(guide.timer2().isActive());
    QStringList shown;
    shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
        shown << editor->objectName();
        platform::setModalResult(editor, platform::mrCancel);
    });
    // Three pixels off on both axes makes three diagonal ticks, the last of which opens the
    // editor.
    QCOMPARE(tickUntilStopped(guide.timer2(), [&] { guide.Timer2Timer(); }), 3);
    QCOMPARE(QCursor::pos(), target);
    QCOMPARE(shown, QStringList { u"TForm2"_s });
    QVERIFY(guide.isVisible());
}

void TestAuxiliary::unreachableTargetStopsTheWalk()
{
    platform::ScriptedUi ui;
    auxiliary::TForm12 guide(ui);
    int presses = 0;
    // The target lies far outside any screen and the cursor cannot leave it, so the walk can end
    // only by the guide's own limit. The press is merely counted.
    const auxiliary::Demonstration offScreen { [] { return QPoint(1'000'000, 1'000'000); },
        [&] { ++presses; } };
    guide.setDemonstrations(offScreen, offScreen);
    QCursor::setPos(0, 0);
    click(&guide, "Button3");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The limit is the primary screen's width plus height, for example 1920 + 1080 = 3000 ticks,
    // well under the helper's 100,000. The guide then comes back on page one without having
    // pressed anything.
    QCOMPARE(
        tickUntilStopped(guide.timer1(), [&] { guide.Timer1Timer(); }), screen.width() + screen.height());
    QCOMPARE(presses, 0);
    QVERIFY(guide.isVisible());
    QVERIFY(!guide.onSecondPage());
}

void TestAuxiliary::aboutBoxShowsTodayAndOpensThePage()
{
    ShellFixture shell;
    shell.start();
    shell.activate();
    QString label;
    QSize picture;
    // The text and the picture's size are copied out while the box is showing and compared after
    // the trigger has returned.
    shell.ui.scriptedWindows.enqueue([&](QWidget *box) {
        QWidget &about = *box;
        label = child<QLabel>(&about, "Label1")->text();
        picture = child<QLabel>(&about, "Image1")->pixmap().size();
        QTest::mouseClick(child<QLabel>(&about, "Image1"), Qt::LeftButton);
    });
    trigger(&shell.main(), "N47");
    QCOMPARE(label, u"Сегодня "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    QCOMPARE(picture, QSize(800, 240));
    QCOMPARE(shell.ui.scriptedShell.openedDocuments().size(), 1);
    QCOMPARE(shell.ui.scriptedShell.openedDocuments().first().target, shell.ws->settings.webAddress);
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAuxiliary)
#include "tst_auxiliary.moc"
