// SPDX-License-Identifier: GPL-3.0-or-later
// The export's choice of documents: the selected ones, those of a period by document date, or all.
#pragma once

#include <QDate>
#include <QDialog>

#include <memory>

namespace Ui {
class ExportChoiceDialog;
}

namespace app {

class ExportChoiceDialog : public QDialog {
    Q_OBJECT

public:
    enum class Choice { Selected, Period, All };

    explicit ExportChoiceDialog(QWidget *parent = nullptr);
    ~ExportChoiceDialog() override;

    ::Ui::ExportChoiceDialog &form() const { return *m_form; }

    // Offers the choice anew, the period preset to the month of date.
    void reset(QDate date);
    Choice choice() const;
    QDate from() const;
    QDate to() const;

private:
    std::unique_ptr<::Ui::ExportChoiceDialog> m_form;
};

} // namespace app
