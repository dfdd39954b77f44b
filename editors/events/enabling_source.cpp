/*
 * Maps a source number to its consecutive table events and searches these for Enabling actions, so
 * that the table's enabling source can be cleared once its last such action is gone.
 */
#include "enabling_source.h"

#include "action_vocabulary.h"
#include "model/action_table.h"

QList<int> eventsOfSource(int source)
{
    if (source >= 0 && source < img::inputCount)
        return { evInput + 2 * source, evInput + 2 * source + 1 };
    if (source >= img::inputCount && source < img::inputCount + img::rcKeyCount) {
        // Three events per key: source inputCount + 2 starts at evRcu + 6.
        const int first = evRcu + 3 * (source - img::inputCount);
        return { first, first + 1, first + 2 };
    }
    return {};
}

bool sourceCarriesEnabling(const action_table& table, int source)
{
    for (const int event : eventsOfSource(source))
        for (int i = 0; i < table.count(event); ++i)
            if (table.type(event, i) == action_type::enabling)
                return true;
    return false;
}

bool releaseEnablingSource(action_table& table, int source)
{
    // A negative source is refused first: -1 would equal the "none" mark and report a release.
    if (source < 0 || table.enablingSource != source || sourceCarriesEnabling(table, source))
        return false;
    table.enablingSource = -1;
    return true;
}

QString enablingSourceText(int source)
{
    if (source < img::inputCount)
        return QStringLiteral("%1").arg(source + 1);
    return QStringLiteral("RC %1").arg(source - img::inputCount + 1);
}
