// SPDX-License-Identifier: GPL-3.0-or-later
// Finding web addresses in a document's text and making them links, as a rich edit's link detection does.
#pragma once

class QTextDocument;

namespace richtext {

// Every "http://…", "https://…", "mailto:…" and "www.…" in the text becomes an anchor shown as a
// link (blue, underlined); "www." addresses link to "http://www.…". Trailing punctuation stays
// outside the link.
void markWebAddresses(QTextDocument &document);

} // namespace richtext
