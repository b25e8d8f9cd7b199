// SPDX-License-Identifier: GPL-3.0-or-later
// The mutations of the fuzz runner: bit flips, inserts, deletes, truncation, huge counts, splicing.
#pragma once

#include <QByteArray>
#include <QList>

#include <random>

namespace fuzz {

class Mutator {
public:
    // seeds: the inputs mutations start from; tokens: words of the format worth inserting whole.
    Mutator(QList<QByteArray> seeds, QList<QByteArray> tokens, quint64 randomSeed);

    // A seed changed by one to eight mutations, at most maxSize bytes long.
    QByteArray next(qsizetype maxSize);
    // A mutated seed grown, by repeating and growing its parts, to between 1 MB and maxSize bytes:
    // the size of a file drives the memory and the time of many readers.
    QByteArray nextLarge(qsizetype maxSize);

private:
    void mutateOnce(QByteArray &input);
    void replaceNumber(QByteArray &input);
    qsizetype below(qsizetype bound);

    QList<QByteArray> m_seeds;
    QList<QByteArray> m_tokens;
    std::mt19937_64 m_random;
};

// The tokens of a dictionary file in libFuzzer's notation: one "text" per line (optionally after
// name=), with \\, \" and \xNN escapes; lines starting with # are comments.
QList<QByteArray> readDictionary(const QByteArray &content);

} // namespace fuzz
