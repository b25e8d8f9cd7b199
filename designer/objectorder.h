// SPDX-License-Identifier: GPL-3.0-or-later
// The stacking order of the objects: what is drawn later lies on top, and the file keeps that order.
#pragma once

#include "designobject.h"

namespace designer {

enum class Stacking { Front, Back };

struct Restacked {
    DesignObjects objects;
    QList<qsizetype> selection; // the moved objects at their new places
    // Blocks that stopped at another block: the blocks' order is the order of the register's columns.
    QStringList heldBlocks;
};

// The objects of indexes drawn after (Front) or before (Back) all others, keeping their own order.
// A block never passes another block; parents are counted anew and every object stays where it is
// drawn.
Restacked restacked(const DesignObjects &objects, const QList<qsizetype> &indexes, Stacking stacking);

} // namespace designer
