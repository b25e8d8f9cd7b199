// SPDX-License-Identifier: GPL-3.0-or-later
// Times the program itself, offscreen, on program folders whose books hold 1,000, 10,000 and 50,000 generated
// documents: start-up to the painted register view beside reading the register and showing it in a plain
// table view; closing the editor, switching between the two books and exit (as it is and after an edit)
// beside the file work each does (limit 1.5x each); closing the editor's floor includes the repaint of a
// plain table view over the same rows. Prints the start-up's peak memory over an empty Qt window beside the
// register's file.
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
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace Qt::StringLiterals;

constexpr double kLimit = 1.5;
// The small book of a new user, beside the benchmarks' usual sizes.
constexpr int kFewDocuments = 1000;
// The main window's size when the program starts.
constexpr QSize kWindowSize(1000, 680);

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

// A plain table view over a register's documents, with its column widths and row heights.
class PlainView : public QAbstractTableModel {
public:
    explicit PlainView(gridtable::GridTable table) : m_table(std::move(table))
    {
        m_view.setModel(this);
        m_view.verticalHeader()->hide();
        m_view.verticalHeader()->setDefaultSectionSize(gridtable::GridTable::kDefaultRowHeight);
        for (int c = 0; c < m_table.columnCount(); ++c)
            m_view.setColumnWidth(c, m_table.columnWidth(c));
        for (int r = 1; r < m_table.rowCount(); ++r) {
            if (m_table.rowHeight(r) != gridtable::GridTable::kDefaultRowHeight)
                m_view.setRowHeight(r - 1, m_table.rowHeight(r));
        }
    }
    // The same size, font, header and current row as the program's view.
    void match(const gridtable::StringGrid &grid)
    {
        m_view.setFont(grid.font());
        m_view.horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());
        m_view.resize(grid.size());
        m_view.setCurrentIndex(index(grid.currentRow() - 1, 0));
        m_view.scrollTo(m_view.currentIndex());
    }
    int rowCount(const QModelIndex & = {}) const override { return m_table.rowCount() - 1; }
    int columnCount(const QModelIndex & = {}) const override { return m_table.columnCount(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_table.cell(index.column(), index.row() + 1).toString();
    }
    QTableView &view() { return m_view; }

private:
    gridtable::GridTable m_table;
    QTableView m_view;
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
        auto plain = std::make_unique<PlainView>(std::move(reg));
        plain->view().resize(kWindowSize);
        PaintWatch paints(plain->view().viewport(), [] { return true; });
        plain->view().show();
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

// The files they read: the print form for the save and again for the activation, and the books folder;
// then a plain table view over the same rows repaints, as the program's view does.
void BM_CloseEditorFloor(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    Program program(f.path());
    program.grid().setCurrentRow(program.grid().table().rowCount() / 2);
    PlainView plain(program.grid().table());
    plain.match(program.grid());
    plain.view().show();
    PaintWatch paints(plain.view().viewport(), [] { return true; });
    paints.wait();
    workspace::Workspace &ws = program.ws();
    const app::Books books(ws.programDir);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ws.printForm.LoadPrintForm(ws.printFormPath());
        ws.printForm.LoadPrintForm(ws.printFormPath());
        benchmark::DoNotOptimize(books.list());
        plain.view().viewport()->update();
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

// Exit after one document of the register changed, as the editor's save leaves it: the register and its
// copy are written anew, beside the same floor.
void BM_ExitAfterEdit(benchmark::State &state)
{
    const benchdata::ProgramFolder &f = folder(int(state.range(0)));
    int edits = 0;
    for (auto _ : state) {
        auto program = std::make_unique<Program>(f.path());
        gridtable::GridTable &reg = program->ws().registerTable;
        reg.setCell(reg.columnCount() - 1, reg.rowCount() / 2, u"правка %1"_s.arg(++edits % 10));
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
    b->Arg(kFewDocuments)
        ->Arg(benchdata::kSmallBook)
        ->Arg(benchdata::kLargeBook)
        ->Unit(benchmark::kMillisecond);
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
BENCHMARK(BM_ExitAfterEdit)->Apply(manual);

// The peak resident memory of a process of its own that starts the program on folder and waits for its
// view painted, or with no folder shows an empty QWidget: its floor, the same Qt measured the same way. The
// empty window has the main window's size, since its backing store (4 bytes a pixel) is the window's cost.
int printPeakMemory(const QString &folder)
{
    std::unique_ptr<Program> program;
    QWidget empty;
    if (folder.isEmpty()) {
        PaintWatch paints(&empty, [] { return true; });
        empty.resize(kWindowSize);
        empty.show();
        paints.wait();
    } else {
        program = std::make_unique<Program>(folder);
    }
    std::printf("%.0f\n", benchdata::statusBytes("VmHWM:"));
    return 0;
}

double peakMemory(const QString &folder)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), { u"--peak-memory"_s, folder });
    process.waitForFinished(-1);
    return process.readAllStandardOutput().trimmed().toDouble();
}

// The start-up's peak memory over an empty Qt window beside the register's file, at each size and, from the
// two smaller sizes, split into a fixed part and a part for each byte of the register.
void printStartUpMemory()
{
    constexpr double kMiB = 1024.0 * 1024.0;
    const double floor = peakMemory(QString());
    std::printf("peak memory of an empty Qt window: %.1f MiB\n", floor / kMiB);
    std::map<int, std::pair<double, double>> sizes; // documents: file, memory over the floor
    for (const int documents : { kFewDocuments, benchdata::kSmallBook, benchdata::kLargeBook }) {
        const benchdata::ProgramFolder &f = folder(documents);
        const double file = double(QFileInfo(f.registerPath(u"Касса"_s)).size());
        const double over = peakMemory(f.path()) - floor;
        const double limit = 3 * file + 10 * kMiB;
        sizes[documents] = { file, over };
        std::printf("start-up with %d documents: peak memory %.1f MiB over an empty Qt window, register file "
                    "%.1f MiB (limit 3x file + 10 MiB = %.1f MiB: %s)\n",
            documents, over / kMiB, file / kMiB, limit / kMiB, over <= limit ? "within" : "OUTSIDE");
    }
    const auto [fewFile, fewOver] = sizes[kFewDocuments];
    const auto [smallFile, smallOver] = sizes[benchdata::kSmallBook];
    const double perByte = (smallOver - fewOver) / (smallFile - fewFile);
    const double fixed = fewOver - perByte * fewFile;
    std::printf(
        "start-up memory over an empty Qt window: fixed %.1f MiB (limit 10 MiB: %s), %.2f bytes a byte of "
        "the register (limit 2.5: %s)\n",
        fixed / kMiB, fixed <= 10 * kMiB ? "within" : "OUTSIDE", perByte,
        perByte <= 2.5 ? "within" : "OUTSIDE");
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
    if (argc == 3 && qstrcmp(argv[1], "--peak-memory") == 0)
        return printPeakMemory(QString::fromLocal8Bit(argv[2]));
    printStartUpMemory();
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    for (const int documents : { kFewDocuments, benchdata::kSmallBook, benchdata::kLargeBook }) {
        const std::string books = ", " + std::to_string(documents) + " documents";
        reporter.printRatio(("start-up" + books).c_str(), at("BM_StartUp", documents),
            at("BM_StartUpFloor", documents), kLimit);
        reporter.printRatio(("closing the editor" + books).c_str(), at("BM_CloseEditor", documents),
            at("BM_CloseEditorFloor", documents), kLimit);
        reporter.printRatio(("switching books" + books).c_str(), at("BM_SwitchBooks", documents),
            at("BM_SwitchBooksFloor", documents), kLimit);
        reporter.printRatio(
            ("exit" + books).c_str(), at("BM_Exit", documents), at("BM_ExitFloor", documents), kLimit);
        reporter.printRatio(("exit after an edit" + books).c_str(), at("BM_ExitAfterEdit", documents),
            at("BM_ExitFloor", documents), kLimit);
    }
    return 0;
}
