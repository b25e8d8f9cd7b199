// Drawing the form for the designer's page.
#include "formpicture.h"

#include "printform/printform.h"

#include <QPainter>

namespace designer {

void drawFormPicture(QPainter &, printform::PrintForm, double)
{
    // The program's renderer draws here once it is part of the build.
}

} // namespace designer
