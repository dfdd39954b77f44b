#pragma once
// The sections of a configuration file's text part: which description array
// each "descriptions" section holds, and how each "events" sub-section maps
// its items (number and mode word) onto event numbers.

#include "zr733_controller_class.h"

namespace cfgtext {

template <auto Member> QString* texts(zr733_controller_class& c) { return (c.*Member).data(); }

template <auto Member> const QString* constTexts(const zr733_controller_class& c) { return (c.*Member).data(); }

struct DescriptionSection
{
    const char* name;
    const char* itemTag; // written; the reader does not look at it
    int count;
    QString* (*array)(zr733_controller_class&);
    const QString* (*constArray)(const zr733_controller_class&);
};

using zc = zr733_controller_class;

// In the order they are written. The panels' items are tagged "state".
inline constexpr DescriptionSection descriptionSections[] = {
    { "scenes", "scene", img::sceneCount, &texts<&zc::sceneDesc>, &constTexts<&zc::sceneDesc> },
    { "masks", "mask", img::maskCount, &texts<&zc::maskDesc>, &constTexts<&zc::maskDesc> },
    { "programs", "program", img::programCount, &texts<&zc::programDesc>, &constTexts<&zc::programDesc> },
    { "states", "state", img::stateCount, &texts<&zc::stateDesc>, &constTexts<&zc::stateDesc> },
    { "inputs", "input", img::inputCount, &texts<&zc::inputDesc>, &constTexts<&zc::inputDesc> },
    { "RCU", "key", img::rcKeyCount, &texts<&zc::rcKeyDesc>, &constTexts<&zc::rcKeyDesc> },
    { "panels", "state", img::panelCount, &texts<&zc::panelDesc>, &constTexts<&zc::panelDesc> },
};

struct EventSection
{
    const char* name;
    const char* itemTag;
    int firstEvent;
    int count; // highest item number
    int perItem; // events per item: 1, On/Off pairs or key triples
};

inline constexpr EventSection eventSections[] = {
    { "dmxin", "chnl", evDmxIn, 512, 2 },
    { "virtual", "event", evVirtual, 1024, 1 },
    { "timers", "timer", evTimer, 1024, 1 },
    { "dmxout", "chnl", evDmxOut, 512, 2 },
    { "delays", "delay", evDelay, 512, 1 },
    { "sequences", "sequence", evSequence, 128, 1 },
    { "RCU", "key", evRcu, img::rcKeyCount, 3 },
    { "inputs", "input", evInput, img::inputCount, 2 },
};

static_assert(evRcu + 3 * img::rcKeyCount == evInput && evInput + 2 * img::inputCount == evCount,
    "the event sub-sections cover the event space");

// The mode word of the j-th event of an item.
inline const char* modeWord(int perItem, int j)
{
    static const char* const pairs[] = { "on", "off" };
    static const char* const keys[] = { "prsd", "rptd", "rlsd" };
    return perItem == 3 ? keys[j] : pairs[j];
}

// The value of a mode word in any sub-section, -1 for an unknown one.
inline int modeValue(QStringView word)
{
    if (word == QLatin1String("on") || word == QLatin1String("prsd"))
        return 0;
    if (word == QLatin1String("off") || word == QLatin1String("rptd"))
        return 1;
    if (word == QLatin1String("rlsd"))
        return 2;
    return -1;
}

} // namespace cfgtext
