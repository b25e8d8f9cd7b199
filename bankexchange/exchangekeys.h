// The keys of a payment order section and the blocks they carry.
#pragma once

#include <QStringView>

#include <span>

namespace bankexchange {

// A key whose value is one block's text as it stands (trimmed, so a code list's trailing blank goes).
struct DirectKey
{
    QStringView key;
    QStringView alias;
};

std::span<const DirectKey> directKeys();

// Every key of a payment order section, in the order a file lists them.
std::span<const QStringView> sectionKeys();

} // namespace bankexchange
