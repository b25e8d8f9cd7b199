// SPDX-License-Identifier: GPL-3.0-or-later
// The field map: which editor control carries which placeholder, and the moves between fields and blocks.
#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace platform {
struct Locale;
}
namespace printform {
class PrintForm;
}

namespace editor {

enum class FieldKind { Edit, Memo, Combo, Date };

struct FieldMapRow {
    const char *control; // objectName of the editor control
    const char16_t *placeholder;
    FieldKind kind;
};

// In the order in which the fields are stored and loaded.
extern const std::array<FieldMapRow, 35> fieldMap;

// The placeholder of the document date, and the date a template without one gets.
inline constexpr char16_t dateAlias[] = u"<Data>";
inline QDate templateSampleDate()
{
    return QDate(2003, 1, 16);
}

// The texts of the editor's controls, as the field map reads and writes them.
class FieldValues {
public:
    virtual ~FieldValues() = default;
    virtual QString text(const FieldMapRow &row) const = 0;
    virtual void setText(const FieldMapRow &row, const QString &text) = 0;
    virtual QDate date() const = 0;
    virtual void setDate(QDate date) = 0;
};

// Fields to blocks; the date in the locale's short date format.
void storeFields(const FieldValues &fields, printform::PrintForm &form, const platform::Locale &locale);
// Blocks to fields; a field whose placeholder no object carries keeps its text. An empty date or
// the form's own sample text "<Data>" reads as 16.01.2003; any other text that is not a date
// throws the run time's conversion error, with the earlier fields already loaded.
void loadFields(FieldValues &fields, const printform::PrintForm &form, const platform::Locale &locale);
// Puts the fields' number and date into the blocks where a template left them empty (or holding
// their placeholder), so that loading the template keeps the document's own number and date.
void keepNumberAndDateTheTemplateLacks(
    const FieldValues &fields, printform::PrintForm &form, const platform::Locale &locale);

} // namespace editor
