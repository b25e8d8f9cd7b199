// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of one payment order: every field that carries a requisite, by the alias of its block.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace requisites {

struct Finding {
    QString alias; // the block, e.g. "<ИНН1>"
    QString reason; // in Russian, for the field's tooltip
};

// The texts of a document by alias; an alias the document lacks reads as empty.
using FieldText = std::function<QString(const QString &alias)>;
// Whether the bank directory knows a BIK; leave empty when no directory is at hand.
using BikKnown = std::function<bool(const QString &bik)>;

// The findings in the order of the form's fields, at most one per field.
QList<Finding> checkDocument(const FieldText &text, const BikKnown &bikKnown = {});

// "ИНН плательщика: Неверное контрольное число ИНН; …" for a status line, empty without findings.
QString summary(const QList<Finding> &findings);

} // namespace requisites
