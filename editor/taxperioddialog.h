// SPDX-License-Identifier: GPL-3.0-or-later
// The tax period composer TForm19 ("Сформировать"): composes field 107 from a kind of period and a year.
#pragma once

#include <QDialog>

#include <memory>

class QDate;
class QLineEdit;
class QRadioButton;

namespace platform {
class Ui;
}
namespace Ui {
class TForm19;
}

namespace editor {

// Created once; keeps its choices, its checked radio and its year between showings.
class TForm19 : public QDialog {
    Q_OBJECT

public:
    // period is the editor's field 107; it must outlive the dialog. The year and the date start at today.
    TForm19(const platform::Ui &ui, QLineEdit &period, const QDate &today, QWidget *parent = nullptr);
    ~TForm19() override;

    // Recomputes the result box (Label1 "Сформировать").
    void Label1Click();
    void Button1Click(); // "Применить"

signals:
    // "Помощь": the editor shows this help topic.
    void helpRequested(const QString &topic);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Checks radio alone, as a click on it does, and recomputes.
    void checkRadio(QRadioButton *radio);
    QList<QRadioButton *> radios() const;

    std::unique_ptr<::Ui::TForm19> m_form;
    QLineEdit &m_period;
};

} // namespace editor
