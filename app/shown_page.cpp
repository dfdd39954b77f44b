/*
 * Maps the main window's outer and inner tab indexes to the page that needs refreshing. The outer
 * index picks a page directly or one of three tables, in which the inner index is the position;
 * whatever matches nothing gives none.
 */
#include "shown_page.h"

#include <array>

namespace {
// The order has to follow events_tab: etClock is 2, so the third entry is clockEvents.
constexpr std::array<shown_page, 7> eventPages {
    shown_page::inputEvents,
    shown_page::dmxInEvents,
    shown_page::clockEvents,
    shown_page::internalEvents,
    shown_page::delayedEvents,
    shown_page::rcEvents,
    shown_page::dmxOutEvents,
};
constexpr std::array<shown_page, 2> activePages { shown_page::activeScenesConf, shown_page::activeScenesEdit };
constexpr std::array<shown_page, 6> settingsPages {
    shown_page::inputsSettings,
    shown_page::dmxOutSettings,
    shown_page::dmxInSettings,
    shown_page::rcSettings,
    shown_page::descriptions,
    shown_page::otherSettings,
};

template <std::size_t N> shown_page pick(const std::array<shown_page, N>& pages, int index)
{
    // The sign is tested before the cast, which would turn -1 into a huge subscript.
    return index >= 0 && index < int(N) ? pages[std::size_t(index)] : shown_page::none;
}
} // namespace

shown_page pageToRefresh(int mainIndex, int innerIndex)
{
    switch (mainIndex) {
    case mtEvents:
        return pick(eventPages, innerIndex);
    case mtScenes:
        return shown_page::scenes;
    case mtPrograms:
        return shown_page::programs;
    case mtSequences:
        return shown_page::sequences;
    case mtMasks:
        return shown_page::masks;
    case mtVisual:
        return shown_page::none; // nothing there shows the configuration
    case mtActives:
        return pick(activePages, innerIndex);
    case mtSettings:
        return pick(settingsPages, innerIndex);
    default:
        return shown_page::none;
    }
}
