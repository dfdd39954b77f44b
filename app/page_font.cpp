/*
 * Gives a fresh 10-point, normal-weight, upright font at each call.
 */
#include "app/page_font.h"

QFont pageFont()
{
    QFont font(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false);
    return font;
}
