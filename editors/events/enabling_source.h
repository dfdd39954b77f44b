#pragma once
// The one source (an input or a remote-control key) allowed to carry
// Enabling actions, kept free once none of its events carries one.

#include <QList>
#include <QString>

class action_table;

// The events of an enabling source: an input's On and Off events, a key's
// pressed, repeated and released events; none for any other number.
QList<int> eventsOfSource(int source);
// Some event of the source has an Enabling action.
bool sourceCarriesEnabling(const action_table& table, int source);
// When `source` is the enabling source and none of its events carries an
// Enabling action any more, there is no enabling source; true when released.
bool releaseEnablingSource(action_table& table, int source);
// The holder of a source as the warnings name it: the input's number, or
// "RC" and the key's number.
QString enablingSourceText(int source);
