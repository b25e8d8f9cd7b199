// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT line that the VAT dialog appends to the payment purpose.
#pragma once

#include <QChar>
#include <QString>

namespace editor {

inline constexpr char16_t notTaxedRate[] = u"Нет";

// "НДС не облагается" for the rate "Нет", otherwise "В том числе НДС <rate>%  <vat>" with the VAT
// contained in the amount, to two decimals. Throws the run time's conversion error when a VAT is due
// and the amount field or the rate is not a number, and the division error for the rate -100.
QString vatLine(const QString &amountField, const QString &rateText, QChar decimalSeparator);

} // namespace editor
