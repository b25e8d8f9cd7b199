// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window TForm2: one payment order laid out like the paper form.
#pragma once

#include "lookupgroups.h"

#include "refdb/bankdirectory.h"
#include "refdb/referencewindows.h"

#include <QDate>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAction;

namespace workspace {
class Workspace;
}
namespace platform {
class Printer;
class Ui;
} // namespace platform
namespace printform {
class PrintForm;
class ScriptHost;
class TForm5;
namespace rendering {
struct DrawContext;
struct Margins;
} // namespace rendering
} // namespace printform
namespace Ui {
class TForm2;
}

namespace editor {

class CodeList;
class HelpViewer;
class TForm17;
class RequisiteMarks;
class TForm19;

class TForm2 : public QMainWindow {
    Q_OBJECT

public:
    TForm2(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent = nullptr);
    ~TForm2() override;

    // Fields to the blocks of the workspace's print form, which must be loaded.
    void StoreFieldsInForm();
    // Blocks of the workspace's print form to the fields.
    void LoadFieldsFromForm();

    void setDocumentNumber(const QString &number);
    void setDocumentDate(const QDate &date);
    QDate documentDate() const;
    // Colours the window, its scrolling page and its three tool bars.
    void applyEditorColour(qint32 windowsColour);

    // The reference database windows, created after the editor (editorlookups.cpp).
    void setReferenceWindows(const refdb::ReferenceWindows &windows);
    // Runs after a lookup that inserted a payer: the first-start guide closes.
    void setFirstStartGuideCloser(std::function<void()> close) { m_closeFirstStartGuide = std::move(close); }
    // The path the main window's template box names, read by "Привести к шаблону".
    void setTemplateBox(std::function<QString()> path) { m_templateBox = std::move(path); }
    // "Загрузить из базы (F4)" and "Добавить запись в базу (F5)" of a group of fields.
    void LoadFromDatabase(LookupGroup group);
    void AddToDatabase(LookupGroup group);
    // The payer's or the recipient's group filled from its database by the INN typed.
    void FillByInn(LookupGroup group);
    // The bank of a BIK from the bank directory or the bank databases; until it is set, Enter in a
    // BIK field fills nothing.
    using BankFinder = std::function<std::optional<refdb::Bank>(const QString &bik)>;
    void setBankFinder(BankFinder find) { m_findBank = std::move(find); }
    // The payer's or the recipient's bank filled by the BIK typed: name and correspondent account;
    // a BIK no table holds leaves the fields alone.
    void FillByBik(LookupGroup group);
    // A key released in the control of that name: database keys, INN autofill, page scroll
    // (editorkeys.cpp); errors are shown, as in every handler.
    void ControlKeyUp(const QString &control, int key);
    void N18Click(); // "Привести к шаблону"
    // On: the document tool bar and the menu hidden, the template tool bar shown; off: back.
    void setTemplateEditMode(bool on);
    bool templateEditMode() const { return m_templateEditMode; }
    // The file name the template save dialog starts with and the one it last wrote.
    QString saveDialogFileName() const { return m_saveDialogFileName; }
    void setSaveDialogFileName(const QString &fileName) { m_saveDialogFileName = fileName; }
    // The editor result code: 2 after a template was saved.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The VAT dialog and the tax period composer, created once when first needed.
    TForm17 &vatDialog();
    // The warnings on wrong requisites, checked when a field is left and on saving.
    RequisiteMarks &requisiteMarks() const { return *m_requisiteMarks; }

    // The print window and the script host of the print and preview commands, asked for at each use.
    void setPrintWindows(
        std::function<printform::TForm5 &()> printWindow, std::function<printform::ScriptHost &()> host);
    QString documentNumber() const;
    // Loads the print form and fills it for printing: the fonts and line thickness of the settings,
    // the fields with the date in the settings' date format.
    void PrepareForPrint();
    // The fields into the loaded form's blocks, the date in the settings' date format.
    void FillBlocksForPrint();
    // PrepareForPrint, then one print job per copy on the program's printer; loads the form again.
    void PrintCopies(int copies);
    // PrepareForPrint, then the form on the running job's page as printing draws it; loads the form again.
    void DrawPdfPage(platform::Printer &printer);
    TForm19 &periodDialog();
    // The help window and the settings window live in other modules; until they are set, the help
    // buttons and the menu item "Настройка" do nothing.
    void setHelpViewer(HelpViewer *viewer) { m_helpViewer = viewer; }
    void setSettingsWindow(std::function<QWidget &()> window) { m_settingsWindow = std::move(window); }

    // Commands and reactions, connected through the handler guard.
    void Button2Click(); // "Печать"
    void Button13Click(); // "Просмотр"
    void SaveAsPdfClick(); // "Сохранить в PDF..."
    void Button11Click(); // "Сохранить"
    void Button12Click(); // "Сохранить как шаблон" (also Button6)
    void Button18Click(); // "Подобный"
    void NewClick(); // menu "Новый"
    void Button5Click(); // "Добавить НДС"
    void Edit12Change();
    void Edit12Exit();
    void AmountToWords();
    void NormaliseAmountField();
    // True when the window may close; asks whether to save a changed document.
    bool FormCloseQuery();

    // The tax row (editortaxrow.cpp).
    void ClearTaxFields(); // menu "Очистить " / "Классификация налоговых платежей"
    // Loads a help topic (a path under the program directory), puts the editor below the help
    // window and shows it.
    void ShowHelpTopic(const QString &topic);
    // Captions over their edits, the row and its group box as wide as the edits.
    void LayoutTaxRow();

signals:
    // A document printed, previewed or saved as PDF with the payment QR code turned on got none:
    // the reason, which the editor's status bar shows too.
    void paymentQrMissing(const QString &reason);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Fields;

    void connectCommands();
    void connectFieldReactions();
    void connectAmountReactions();
    void connectPrintCommands();
    QString printTitle() const;
    printform::rendering::DrawContext drawContext() const;
    // Says why the form just drawn got no payment QR code, if it got none.
    void reportPaymentQr();
    printform::rendering::Margins pageMargins() const;
    printform::PrintForm preparedCopy();
    void connectTaxRow();
    void applyInputFont();
    void showFromTheTop();
    void createRequisiteMarks();
    // A short note in the status bar over the requisite summary, until it times out or the document changes.
    void showNote(const QString &note);
    // The amount field cut at "="; false when it is empty.
    bool cutAmountField();
    void connectLookups();
    void connectKeys();
    void keyUp(const QString &control, int key);
    void connectPreselections();
    void takeFromWindow(LookupGroup group, const refdb::DatabaseWindow &window);
    // The name of the page's control that has the focus, empty when none has.
    QString focusedControl() const;
    QString fieldText(const char *control) const;
    void setFieldText(const char *control, const QString &text);

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::TForm2> m_form;
    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<TForm17> m_vatDialog;
    std::unique_ptr<RequisiteMarks> m_requisiteMarks; // goes before the fields it reads
    std::unique_ptr<TForm19> m_periodDialog;
    HelpViewer *m_helpViewer = nullptr;
    std::function<QWidget &()> m_settingsWindow;
    QList<QAction *> m_menuActions;
    std::function<printform::TForm5 &()> m_printWindow;
    std::function<printform::ScriptHost &()> m_scriptHost;
    QString m_saveDialogFileName;
    int m_tag = 0;
    bool m_templateEditMode = false;
    mutable QString m_paymentQrReason; // left by the last drawing (see drawContext)
    refdb::ReferenceWindows m_databases; // empty until set
    std::function<void()> m_closeFirstStartGuide;
    std::function<QString()> m_templateBox;
    BankFinder m_findBank;
};

} // namespace editor
