// SPDX-License-Identifier: GPL-3.0-or-later
// What an import from a bank file or an export to one tells the user, in Russian with its plural forms.
#pragma once

#include "bankexchange/exchangereader.h"

#include <QString>
#include <QStringList>

namespace app {

// "1 документ", "4 документа", "25 документов".
QString documentCount(qsizetype count);
// Kopecks as money: "250 320,00 ₽".
QString moneyText(qint64 kopecks);
// The amount of an exchange file ("250320.00") in kopecks; 0 for a text that is not one.
qint64 kopecksOf(const QString &exchangeAmount);

struct ImportSummary {
    QString path;
    bankexchange::ExchangeReport report;
    qsizetype added = 0;
    qsizetype numbered = 0; // took the book's next number
    qsizetype withWarnings = 0;
};

// "Загружено 2 документа из файла «…»." and every document left out, with its line and reason.
QString importSummaryText(const ImportSummary &summary);

struct ExportSummary {
    QString path;
    QString codePage; // "DOS" or "Windows"
    qsizetype written = 0;
    qint64 kopecks = 0;
    QStringList fitted; // numbers of the documents whose characters were replaced
    QStringList unreadable; // "№ 000015 («10 000,0»)": not written, the amount cannot be read
};

// "Выгружено 4 документа на сумму 250 320,00 ₽", the file, and what was changed or
// left out.
QString exportSummaryText(const ExportSummary &summary);

// A long list cut, so a message's buttons stay on the screen: "… и ещё документов: 25" (what is
// "документов").
QString shortList(const QStringList &lines, const QString &what);

} // namespace app
