// SPDX-License-Identifier: GPL-3.0-or-later
// The field map table and the moves between the editor's fields and the print form's blocks.
#include "fieldmap.h"

#include "platform/dateconvert.h"
#include "platform/datetimeformat.h"
#include "printform/printform.h"

#include <optional>

namespace editor {

// Carries the document between the editor's fields and the print form's blocks, driven by one
// table. A row ties a control to the placeholder that names its block, and storing, loading and
// the template fix-up all walk these rows. The date row alone travels as a QDate, turned to and
// from text by the locale, so both directions need the same locale. The array size is declared in
// the header too: a shorter list would still compile and leave rows with null pointers.
const std::array<FieldMapRow, 35> fieldMap = { {
    { "Edit1", u"<Nomer>", FieldKind::Edit },
    { "DateTimePicker1", dateAlias, FieldKind::Date },
    { "ComboBox1", u"<Вид платежа>", FieldKind::Combo },
    { "Memo5", u"<Сумма прописью>", FieldKind::Memo },
    { "Edit2", u"<ИНН1>", FieldKind::Edit },
    { "Edit3", u"<КПП1>", FieldKind::Edit },
    { "Edit12", u"<Сумма1>", FieldKind::Edit },
    { "Edit11", u"<Сч.N1>", FieldKind::Edit },
    { "Memo1", u"<Плательщик>", FieldKind::Memo },
    { "Memo2", u"<Банк плательщика>", FieldKind::Memo },
    { "Edit6", u"<БИК1>", FieldKind::Edit },
    { "Edit7", u"<СЧ.N2>", FieldKind::Edit },
    { "Edit8", u"<БИК2>", FieldKind::Edit },
    { "Edit9", u"<Сч.N4>", FieldKind::Edit },
    { "Edit10", u"<Сч.N5>", FieldKind::Edit },
    { "Memo3", u"<Банк получателя>", FieldKind::Memo },
    { "Memo4", u"<Получатель>", FieldKind::Memo },
    { "Edit4", u"<ИНН2>", FieldKind::Edit },
    { "Edit5", u"<КПП2>", FieldKind::Edit },
    { "Edit13", u"<Вид оп.>", FieldKind::Edit },
    { "Edit14", u"<Наз. пл.>", FieldKind::Edit },
    { "Edit17", u"<Код>", FieldKind::Edit },
    { "Edit18", u"<Срок плат.>", FieldKind::Edit },
    { "Edit19", u"<Очер.плат.>", FieldKind::Edit },
    { "Edit20", u"<Рез.поле>", FieldKind::Edit },
    { "Memo6", u"<Назначение платежа>", FieldKind::Memo },
    { "Edit22", u"<45>", FieldKind::Edit },
    { "Edit16", u"<30>", FieldKind::Edit },
    { "Edit21", u"<10>", FieldKind::Edit },
    { "Edit15", u"<25>", FieldKind::Edit },
    { "Edit23", u"<35>", FieldKind::Edit },
    { "Edit24", u"<252>", FieldKind::Edit },
    { "Edit25", u"<102>", FieldKind::Edit },
    { "Edit26", u"<210>", FieldKind::Edit },
    { "ComboBox2", u"<Вторая подпись>", FieldKind::Combo },
} };

// Writes each row, empty texts included, so a field the user cleared also clears its block instead
// of leaving the former text there.
void storeFields(const FieldValues &fields, printform::PrintForm &form, const platform::Locale &locale)
{
    for (const FieldMapRow &row : fieldMap) {
        const QString text
            = row.kind == FieldKind::Date ? platform::dateToStr(fields.date(), locale) : fields.text(row);
        form.SetBlockText(QString::fromUtf16(row.placeholder), text);
    }
}

void loadFields(FieldValues &fields, const printform::PrintForm &form, const platform::Locale &locale)
{
    // Every text is taken before any field is set: setting a field may let pending events run (a
    // lookup's incremental find), and one of them may load the print form again under the loop.
    std::array<std::optional<QString>, fieldMap.size()> texts;
    for (std::size_t i = 0; i < fieldMap.size(); ++i) {
        const QString alias = QString::fromUtf16(fieldMap[i].placeholder);
        // A missing block leaves its entry without a value, and the second pass skips that field.
        // A block that exists but is empty gives an empty string, which does clear the field.
        if (form.FindBlock(alias) >= 0)
            form.GetBlockText(alias, texts[i].emplace());
    }
    for (std::size_t i = 0; i < fieldMap.size(); ++i) {
        const FieldMapRow &row = fieldMap[i];
        if (!texts[i])
            continue;
        const QString &text = *texts[i];
        // With the pattern "dd.mm.yyyy", "05.02.2024" becomes 5 February 2024, while "" and
        // "<Data>" become the sample date.
        if (row.kind == FieldKind::Date) {
            // The sample date is meant as 16 January 2003 whatever the short date format is.
            fields.setDate(text.isEmpty() || text == QStringView(dateAlias)
                    ? templateSampleDate()
                    : platform::strToDate(text, locale));
            continue;
        }
        fields.setText(row, text);
    }
}

// Has to run after the template is read and before loadFields, which would otherwise bring the
// blank number and the sample date into the fields.
void keepNumberAndDateTheTemplateLacks(
    const FieldValues &fields, printform::PrintForm &form, const platform::Locale &locale)
{
    for (const FieldMapRow &row : fieldMap) {
        const QString alias = QString::fromUtf16(row.placeholder);
        if (row.kind != FieldKind::Date && alias != u"<Nomer>")
            continue;
        QString text;
        form.GetBlockText(alias, text);
        // Only a block that exists and is empty or still shows its own placeholder is filled. With
        // 5 February 2024 in the editor, a block reading "<Data>" becomes "05.02.2024" under
        // "dd.mm.yyyy"; a template that holds the number "17" keeps it.
        if (form.FindBlock(alias) < 0 || !(text.isEmpty() || text == alias))
            continue;
        form.SetBlockText(alias,
            row.kind == FieldKind::Date ? platform::dateToStr(fields.date(), locale) : fields.text(row));
    }
}

} // namespace editor
