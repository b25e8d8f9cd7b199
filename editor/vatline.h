// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT line that the VAT dialog appends to the payment purpose.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace editor {

inline constexpr char16_t notTaxedRate[] = u"Нет";

// The rates the VAT dialog offers, "Нет" first, then the rates of the Tax Code of the Russian
// Federation (НК РФ) in force in 2026:
// - 22: the standard rate, art. 164 п. 3, as amended by Federal Law of 28.11.2025 N 425-ФЗ (from
//   01.01.2026; 20 until then);
// - 10: food, children's goods, medicines and the other goods of art. 164 п. 2;
// - 7 and 5: the rates a payer of the simplified tax system may choose, art. 164 п. 8, introduced by
//   Federal Law of 12.07.2024 N 176-ФЗ (from 01.01.2025).
// Any other rate can still be typed into the box.
QStringList vatRates();

// "НДС не облагается" for the rate "Нет", otherwise "В том числе НДС <rate>%  <vat>" with the VAT
// contained in the amount, to two decimals. Throws the run time's conversion error when a VAT is due
// and the amount field does not read as an amount or the rate is not a number, and the division error for the
// rate -100.
QString vatLine(const QString &amountField, const QString &rateText, QChar decimalSeparator);

} // namespace editor
