// SPDX-License-Identifier: GPL-3.0-or-later
// Writes payment orders as a 1CClientBankExchange file (version 1.03) for a bank's client program.
#pragma once

#include "exchangedocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace bankexchange {

struct ExchangeHeader {
    Encoding encoding = Encoding::Windows;
    QString sender; // the program and its version
    QDateTime created; // the file's date and time
};

// The file and what became of the documents, by their place in the list given.
struct ExchangeFile {
    QByteArray bytes;
    QList<qsizetype> written;
    QList<qsizetype> fitted; // written with characters the code page lacks replaced
    QList<qsizetype> unreadableAmount; // left out: an amount that cannot be read is never sent
};

// The whole file, in the header's encoding with CR LF line ends. Every key of the section is written,
// empty where the document has nothing for it.
ExchangeFile writeExchange(const QList<ExchangeDocument> &documents, const ExchangeHeader &header);

// Writes the file atomically; throws platform::RuntimeError when it cannot, leaving the old file whole.
ExchangeFile saveExchange(
    const QString &path, const QList<ExchangeDocument> &documents, const ExchangeHeader &header);

} // namespace bankexchange
