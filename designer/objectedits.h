// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of form objects, free of widgets: properties, geometry with parents, alignment, new
// objects, duplicates and removal. Each returns the changed objects; the commands apply them.
#pragma once

#include "designobject.h"

#include <QRect>

namespace designer {

inline const QString kAliasProperty = QStringLiteral("Psevdonim");
inline const QString kNoBlockAlias = QStringLiteral("<?\?\?>"); // "<???>", escaped so as not to be a trigraph

bool hasObjectProperty(const printform::Tobects &object, const QString &name);
// The last property of that name, "-1" when there is none, as the program reads it.
QString objectProperty(const printform::Tobects &object, const QString &name);
// Sets every property of that name, or adds one when there is none.
void setObjectProperty(printform::Tobects &object, const QString &name, const QString &value);

// The rectangle of object index in form units, its position resolved through its parent as drawing
// resolves it (a parent later in the list counts with its position as written).
QRect formRect(const DesignObjects &objects, qsizetype index);
// Object index with its rectangle set to rect in form units; a text cell with a parent keeps its
// parent and gets the offset from it.
DesignObject withRect(const DesignObjects &objects, qsizetype index, const QRect &rect);

enum class Edge { Left, Right, Top, Bottom };
// The objects of indexes after the first, lined up on the edge of the first.
DesignObjects aligned(const DesignObjects &objects, const QList<qsizetype> &indexes, Edge edge);

enum class NewKind { Text, Picture, Table };
// A new object of the kind at the position (form units), with the properties the default form gives
// every object; not a block until it gets an alias. text is the cell's text or the picture's file.
DesignObject newObject(const DesignObjects &objects, NewKind kind, QPoint position, const QString &text);
// Copies of the objects, moved by offset, with names of their own; a copy of a block is no block.
DesignObjects duplicates(const DesignObjects &objects, const QList<qsizetype> &indexes, QPoint offset);
// Objects from elsewhere (the clipboard, another form) appended to objects: names of their own,
// an alias kept where no object of the form carries it, parents counted from their new places,
// moved by offset for as long as one of them lies exactly on an object of the form.
DesignObjects withPasted(const DesignObjects &objects, DesignObjects pasted, QPoint offset);
// The list without the objects of indexes; parents are counted anew, and an object whose parent
// goes keeps its place and has no parent.
DesignObjects withoutObjects(const DesignObjects &objects, const QList<qsizetype> &indexes);

} // namespace designer
