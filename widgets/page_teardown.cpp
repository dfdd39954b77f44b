/*
 * Mutes the page, then every descendant it has at that moment.
 */
#include "widgets/page_teardown.h"

#include <QWidget>

void silenceForTeardown(QWidget* page)
{
    page->blockSignals(true);
    for (QObject* child : page->findChildren<QObject*>())
        child->blockSignals(true);
}
