// SPDX-License-Identifier: GPL-3.0-or-later
// Times the program itself, offscreen, on program folders whose books hold 10,000 and 50,000 generated
// documents: start-up to the painted register view beside reading the register and showing an empty main
// window; closing the editor, switching between the two books and exit beside the file work each does
// (limit 1.5x each); closing the editor's floor includes the repaint of a plain table view over the same
// rows. Prints the peak memory of the start-up beside the register's file.
#include "bench/common/generatedregister.h"
#include "bench/common/processmemory.h"
#include "bench/ratioreporter.h"

#include "app/core/books.h"
#include "app/core/setypfile.h"
#include "app/mainwindow.h"
#include "app/windowregistry.h"
#include "gridtable/gridtablefile.h"
#include "gridtable/stringgrid.h"
#include "platform/filecopy.h"
#include "platform/scriptedui.h"
#include "workspace/workspace.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace Qt::StringLiterals;

constexpr double kLimit = 1.5;

const benchdata::ProgramFolder &folder(int documents)
{
    static std::map<int, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<benchdata::ProgramFolder>>>
        folders;
    auto &entry = folders[documents];
    if (!entry.second) {
        entry.first = std::make_unique<QTemporaryDir>();
        entry.second = std::make_unique<benchdata::ProgramFolder>(entry.first->path(), documents);
    }
    return *entry.second;
}

// Notes when a widget paints; the program's view counts only once its first activation is done.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *widget, std::function<bool()> ready) : m_ready(std::move(ready))
    {
        widget->installEventFilter(this);
    }

    // Runs the event loop until the widget has painted since the last call.
    void wait()
    {
        m_painted = false;
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_ready())
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
    bool m_painted = false;
};

// The program as main() starts it, on a scripted user interface.
class Program {
public:
    explicit Program(const QString &dir)
        : m_ws(platform::ProgramDir(dir),
            platform::Locale::fromQLocale(QLocale(QLocale::Russian, QLocale::Russia))),
          m_windows(m_ws, m_ui)
    {
        app::TForm1 &window = main();
        m_paints = std::make_unique<PaintWatch>(
            grid().viewport(), [&window] { return !window.firstActivationPending(); });
        window.show();
        window.activateWindow();
        m_paints->wait();
    }
    ~Program()
    {
        if (!m_ui.scriptedBoxes.texts().isEmpty())
            std::fprintf(stderr, "messages: %s\n", qPrintable(m_ui.scriptedBoxes.texts().join(u" | "_s)));
    }

    app::TForm1 &main() { return m_windows.form1(); }
    gridtable::StringGrid &grid() { return *main().findChild<gridtable::StringGrid *>(u"StringGrid2"_s); }
    workspace::Workspace &ws() { return m_ws; }
    platform::ScriptedUi &ui() { return m_ui; }
    void waitForPaint() { m_paints->wait(); }
    // The main window becomes active again, as when a window of the program closes.
    void activate()
    {
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main(), &event);
    }

private:
    platform::ScriptedUi m_ui;
    workspace::Workspace m_ws;
    app::WindowRegistry m_windows;
    std::unique_ptr<PaintWatch> m_paints;
};

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_StartUp(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto program = std::make_unique<Program>(f.path());
        state.SetIterationTime(seconds(timer));
        program.reset();
    }
}

void BM_StartUpFloor(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        gridtable::GridTable reg;
        gridtable::readGridTable(reg, f.registerPath(u"Касса"_s), platform::ProgramDir(f.path()));
        auto window = std::make_unique<QMainWindow>();
        PaintWatch paints(window.get(), [] { return true; });
        window->show();
        paints.wait();
        state.SetIterationTime(seconds(timer));
    }
}

// From the editor's "Сохранить" and its closing to the main window active again and painted.
void BM_CloseEditor(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    Program program(f.path());
    program.grid().setCurrentRow(program.grid().table().rowCount() / 2);
    for (auto _ : state) {
        QElapsedTimer timer;
        program.ui().scriptedWindows.enqueue([&](QWidget *editor) {
            timer.start();
            editor->findChild<QAction *>(u"Button11"_s)->trigger();
            editor->findChild<QAction *>(u"Button17"_s)->trigger();
        });
        program.main().EditDocument();
        program.activate();
        program.waitForPaint();
        state.SetIterationTime(seconds(timer));
    }
}

// A plain table view over the texts of the program's view, the same size and rows.
class PlainView : public QAbstractTableModel {
public:
    explicit PlainView(const gridtable::StringGrid &grid) : m_table(grid.table())
    {
        m_view.setModel(this);
        m_view.setFont(grid.font());
        m_view.horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());
        m_view.verticalHeader()->hide();
        m_view.verticalHeader()->setDefaultSectionSize(gridtable::GridTable::kDefaultRowHeight);
        for (int c = 0; c < m_table.columnCount(); ++c)
            m_view.setColumnWidth(c, m_table.columnWidth(c));
        for (int r = 1; r < m_table.rowCount(); ++r) {
            if (m_table.rowHeight(r) != gridtable::GridTable::kDefaultRowHeight)
                m_view.setRowHeight(r - 1, m_table.rowHeight(r));
        }
        m_view.resize(grid.size());
        m_view.setCurrentIndex(index(grid.currentRow() - 1, 0));
        m_view.scrollTo(m_view.currentIndex());
        m_view.show();
    }
    int rowCount(const QModelIndex & = {}) const override { return m_table.rowCount() - 1; }
    int columnCount(const QModelIndex & = {}) const override { return m_table.columnCount(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_table.cell(index.column(), index.row() + 1).toString();
    }
    QWidget *viewport() { return m_view.viewport(); }

private:
    gridtable::GridTable m_table;
    QTableView m_view;
};

// The files they read: the print form for the save and again for the activation, and the books folder;
// then a plain table view over the same rows repaints, as the program's view does.
void BM_CloseEditorFloor(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    Program program(f.path());
    program.grid().setCurrentRow(program.grid().table().rowCount() / 2);
    PlainView plain(program.grid());
    PaintWatch paints(plain.viewport(), [] { return true; });
    paints.wait();
    workspace::Workspace &ws = program.ws();
    const app::Books books(ws.programDir);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ws.printForm.LoadPrintForm(ws.printFormPath());
        ws.printForm.LoadPrintForm(ws.printFormPath());
        benchmark::DoNotOptimize(books.list());
        plain.viewport()->update();
        paints.wait();
        state.SetIterationTime(seconds(timer));
    }
}

// A click on the other book in the books panel, to its register painted.
void BM_SwitchBooks(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    Program program(f.path());
    auto *panel = program.main().findChild<QListWidget *>(u"RxTextListBox1"_s);
    for (auto _ : state) {
        const QString other = program.main().currentBook() == u"Касса"_s ? u"Склад"_s : u"Касса"_s;
        panel->setCurrentItem(panel->findItems(other, Qt::MatchExactly).value(0));
        QElapsedTimer timer;
        timer.start();
        emit panel->itemClicked(panel->currentItem());
        program.waitForPaint();
        state.SetIterationTime(seconds(timer));
    }
}

// Writing one register, reading the other and its book record.
void BM_SwitchBooksFloor(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    const platform::ProgramDir dir(f.path());
    const app::Books books(dir);
    gridtable::GridTable current;
    gridtable::readGridTable(current, f.registerPath(u"Касса"_s), dir);
    gridtable::GridTable other;
    for (auto _ : state) {
        gridtable::writeGridTable(current, f.registerPath(u"Касса"_s));
        gridtable::readGridTable(other, f.registerPath(u"Склад"_s), dir);
        benchmark::DoNotOptimize(books.readTemplatePath(u"Склад"_s));
        std::swap(current, other);
    }
}

void BM_Exit(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    for (auto _ : state) {
        auto program = std::make_unique<Program>(f.path());
        QElapsedTimer timer;
        timer.start();
        program->main().close();
        state.SetIterationTime(seconds(timer));
        program.reset();
    }
}

// The files exit writes: setyp.ini, the register and its copy.
void BM_ExitFloor(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    const platform::ProgramDir dir(f.path());
    const app::Books books(dir);
    gridtable::GridTable reg;
    gridtable::readGridTable(reg, f.registerPath(u"Касса"_s), dir);
    const app::SetypContent setyp = app::readSetyp(dir.file(u"setyp.ini"_s));
    for (auto _ : state) {
        app::writeSetyp(dir.file(u"setyp.ini"_s), setyp.bookName, setyp.settings);
        gridtable::writeGridTable(reg, books.registerPath(u"Касса"_s));
        platform::copyFile(books.registerPath(u"Касса"_s), books.registerCopyPath(u"Касса"_s));
    }
}

void timed(benchmark::internal::Benchmark *b)
{
    b->Arg(benchdata::kSmallBook)->Arg(benchdata::kLargeBook)->Unit(benchmark::kMillisecond);
    b->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
}
void manual(benchmark::internal::Benchmark *b)
{
    timed(b);
    b->UseManualTime();
}
BENCHMARK(BM_StartUp)->Apply(manual);
BENCHMARK(BM_StartUpFloor)->Apply(manual);
BENCHMARK(BM_CloseEditor)->Apply(manual);
BENCHMARK(BM_CloseEditorFloor)->Apply(manual);
BENCHMARK(BM_SwitchBooks)->Apply(manual);
BENCHMARK(BM_SwitchBooksFloor)->Apply(timed);
BENCHMARK(BM_Exit)->Apply(manual);
BENCHMARK(BM_ExitFloor)->Apply(timed);

// The resident memory the start-up adds at its peak, beside the register's file.
void printStartUpMemory(int documents)
{
    const benchdata::ProgramFolder &f = folder(documents);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const double before = benchdata::statusBytes("VmRSS:");
    {
        const Program program(f.path());
        const double peak = benchdata::statusBytes("VmHWM:") - before;
        const double file = double(QFileInfo(f.registerPath(u"Касса"_s)).size());
        const double mb = 1024.0 * 1024.0;
        std::printf(
            "start-up with %d documents: peak memory %.1f MB beside the register file of %.1f MB (%.2fx)\n",
            documents, peak / mb, file / mb, peak / file);
    }
}

std::string at(const char *benchmark, int documents)
{
    return std::string(benchmark) + "/" + std::to_string(documents);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (const int documents : { benchdata::kSmallBook, benchdata::kLargeBook })
        printStartUpMemory(documents);
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    for (const int documents : { benchdata::kSmallBook, benchdata::kLargeBook }) {
        const std::string books = ", " + std::to_string(documents) + " documents";
        reporter.printRatio(("start-up" + books).c_str(), at("BM_StartUp", documents),
            at("BM_StartUpFloor", documents), kLimit);
        reporter.printRatio(("closing the editor" + books).c_str(), at("BM_CloseEditor", documents),
            at("BM_CloseEditorFloor", documents), kLimit);
        reporter.printRatio(("switching books" + books).c_str(), at("BM_SwitchBooks", documents),
            at("BM_SwitchBooksFloor", documents), kLimit);
        reporter.printRatio(
            ("exit" + books).c_str(), at("BM_Exit", documents), at("BM_ExitFloor", documents), kLimit);
    }
    return 0;
}
