// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the payment orders of a 1CClientBankExchange file written by a bank's or an accounting program.
#pragma once

#include "exchangedocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace bankexchange {

// A line of the file and what the reader said about it ("неверная сумма «175 000.00»").
struct LineNote {
    qsizetype line = 0;
    QString text;
    bool operator==(const LineNote &) const = default;
};

// Sections of a kind other than the payment order, as the first of them wrote the kind.
struct OtherKind {
    QString kind;
    qsizetype count = 0;
    bool operator==(const OtherKind &) const = default;
};

// What a reading found beside the documents it handed on.
struct ExchangeReport {
    qsizetype documents = 0;
    QList<LineNote> skipped; // payment orders left out, at the line of the value that cannot be read
    QList<OtherKind> otherKinds;
    QList<LineNote> cut; // values longer than their field, cut to its limit
    // The file does not end with "КонецФайла" after its last complete section; the line where the
    // damage starts.
    std::optional<qsizetype> damagedEnd;
};

// Each payment order read, in file order; the reader is done with it after the call.
using DocumentSink = std::function<void(ExchangeDocument &document)>;
// The bytes read so far and the whole size; returning false stops the reading.
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;

// Reads the file from device, handing each payment order to sink as soon as its section ends, so a
// large file is never held whole. The encoding is the header's ("Windows" or "DOS") unless the bytes
// are UTF-8, as some banks now write. A payment order with a value that cannot be read (amount, date)
// is left out and noted; sections of other kinds are counted; a damaged end keeps every complete
// section before it. Throws platform::RuntimeError ("Строка 1: …") only when the file is not an
// exchange file at all, or the run time's message when it cannot be read. Nothing when progress
// stopped the reading.
std::optional<ExchangeReport> readExchange(
    QIODevice &device, const DocumentSink &sink, const ReadProgress &progress = {});

struct ExchangeContent {
    QList<ExchangeDocument> documents;
    ExchangeReport report;
};

// The whole file in memory, for small files.
ExchangeContent readExchange(const QByteArray &bytes);
// Opens path and reads it; a file that cannot be opened throws the run time's message.
ExchangeContent loadExchange(const QString &path);
std::optional<ExchangeReport> loadExchange(
    const QString &path, const DocumentSink &sink, const ReadProgress &progress = {});

// How many document sections the file at path holds, whatever their kind: the most payment orders
// reading it can give, found quickly by looking for the sections' end lines. 0 when it cannot be read.
qsizetype countDocumentSections(const QString &path);

// The longest text the form's field of alias takes from a file.
qsizetype fieldLimit(QStringView alias);

} // namespace bankexchange
