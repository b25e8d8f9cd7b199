// SPDX-License-Identifier: GPL-3.0-or-later
// The report window TForm25 ("Отчет"): the register view as an editable table, sent to Word or previewed.
#pragma once

#include "gridtable/gridtable.h"

#include <QDialog>
#include <QPageLayout>

#include <functional>
#include <memory>

class QTextDocument;

namespace platform {
class Ui;
}
namespace workspace {
class Workspace;
}
namespace Ui {
class TForm25;
}

namespace reports {

class TForm25 : public QDialog {
    Q_OBJECT

public:
    TForm25(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent = nullptr);
    ~TForm25() override;

    ::Ui::TForm25 &form() const { return *m_form; }
    QTextDocument &document() const;

    // The view the report is built from: the main window's register view.
    void setSource(const gridtable::GridTable *view) { m_source = view; }
    // Shows a picture in the print window, modally.
    void setPictureViewer(std::function<void(const QImage &)> show) { m_showPicture = std::move(show); }

    // Clears the document and builds the report afresh.
    void BuildReport();
    // Inserts the report table at the caret.
    void Button1Click();
    // "В Word": the report file DocN1.Doc written and opened with the program associated with it.
    void ToolButton1Click();
    // "Просмотр": the editor as it is on the screen, in the print window.
    void ToolButton2Click();
    void ComboBox1Change(int style);
    void ComboBox2Change(int style);

private:
    // A4 in the orientation of the printed list.
    QPageLayout reportPage() const;
    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::TForm25> m_form;
    const gridtable::GridTable *m_source = nullptr;
    std::function<void(const QImage &)> m_showPicture;
};

} // namespace reports
