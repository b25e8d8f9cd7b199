// SPDX-License-Identifier: GPL-3.0-or-later
// The taxes window TForm18: tax codes and names, searched by name, with self-drawn wrapping cells.
#pragma once

#include "databasewindow.h"

class QCheckBox;
class QPushButton;

namespace refdb {

class TForm18 : public DatabaseWindow {
    Q_OBJECT

public:
    TForm18(const platform::ProgramDir &programDir, platform::Ui &ui, QWidget *parent = nullptr);

    // "Вставить в назначение платежа ": the tax lookup also puts the tax's name into the purpose.
    bool insertIntoPurpose() const;

    // "Искать ": the next row whose name contains the text of search field 2.
    void Button7Click();

protected:
    void addControls() override;
    void searchTextChanged(int field) override;

private:
    QPushButton *m_search = nullptr;
    QCheckBox *m_insertIntoPurpose = nullptr; // unchecked until the controls are built
};

} // namespace refdb
