// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the payment orders of a 1CClientBankExchange file written by a bank's client program.
#pragma once

#include "exchangedocument.h"

#include <QByteArray>
#include <QList>

namespace bankexchange {

// The payment order sections of the file, as documents; every other section (statements' balances,
// other kinds of documents) is skipped. The encoding is the header's ("Windows" or "DOS") unless the
// bytes are UTF-8, as some banks now write. Throws platform::RuntimeError with a Russian message
// that names the line ("Строка 7: …") when the file is malformed; nothing is returned then.
QList<ExchangeDocument> readExchange(const QByteArray &bytes);

// Reads the file at path; a file that cannot be read throws the run time's message.
QList<ExchangeDocument> loadExchange(const QString &path);

} // namespace bankexchange
