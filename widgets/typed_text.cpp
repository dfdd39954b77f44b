/*
 * Doubles each ampersand in a copy: "R&B" comes back as "R&&B".
 */
#include "widgets/typed_text.h"

QString shownAsTyped(const QString& typed)
{
    QString shown = typed;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return shown;
}
