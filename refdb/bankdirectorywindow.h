// SPDX-License-Identifier: GPL-3.0-or-later
// The bank directory window TForm14 ("Все банки"): every bank of BANC3.BAS, read once, never written.
#pragma once

#include "referencewindow.h"

#include "platform/programdir.h"

namespace refdb {

class TForm14 : public ReferenceWindow {
    Q_OBJECT

public:
    // Reads the directory; a missing or unreadable file is reported and leaves an empty table.
    TForm14(const platform::ProgramDir &programDir, platform::Ui &ui, QWidget *parent = nullptr);

    // "Обновить из справочника БИК...": replaces the directory with the banks of a chosen ED807 file.
    void Button7Click();

protected:
    void addControls() override;

private:
    // Reads the directory file into a fresh table that keeps the widths the user gave the columns.
    void reload();

    platform::ProgramDir m_programDir;
};

} // namespace refdb
