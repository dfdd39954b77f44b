/*
 * Turns a received block into the five display texts. build() first makes sure the header is
 * whole, then has stateText() decode the state bits and walks the four lists, stopping each at the
 * first entry that does not fit in the received words. The list items are collected with padded
 * numbers and go through joinItems(), which sorts them and takes the padding out. describe() adds
 * a description line to an item where its row asks for one.
 */
#include "internal_states_texts.h"

#include "model/zr733_controller_class.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {
constexpr int delayEventBase = 4096;
constexpr int delayCount = 512;

template <size_t N>
QString describe(const std::array<QString, N>* table, int number)
{
    QString text;
    // A missing table and a number outside it both end in the "no description..." text, so callers
    // may pass a null table or -1.
    if (table && number >= 0 && number < int(N))
        text = (*table)[size_t(number)];
    if (text.isEmpty())
        text = internal_states_texts::tr("no description...");
    return text + QLatin1Char('\n');
}

// Sorted while the numbers still carry their fill spaces (so they order by
// value), then the fill spaces after the prefix are taken out.
QString joinItems(QStringList items, int prefix)
{
    if (items.isEmpty())
        return internal_states_texts::tr("none");
    // A space sorts before a digit, so "Dly  2 " comes before "Dly 10 "; without the padding 10
    // would come first. The loop then makes them "Dly2 " and "Dly10 ".
    std::sort(items.begin(), items.end());
    QString out;
    for (QString& item : items) {
        while (item.size() > prefix && item.at(prefix) == QLatin1Char(' '))
            item.remove(prefix, 1);
        out += item;
    }
    return out;
}
} // namespace

QString internal_states_texts::stateText(const u8* block, bool withDescr, const zr733_controller_class* c)
{
    static const char pairs[5][2] = { { 'A', 'B' }, { 'B', 'C' }, { 'D', 'E' }, { 'F', 'G' }, { 'H', 'I' } };
    QString out;
    for (int k = 0; k < 5; ++k) {
        const u16 word = get16(block, u32(2 * (8 + k)));
        for (int b = 0; b < 16; ++b) {
            if (!(word & (1u << b)))
                continue;
            // The first word carries only A1-A4; its other bits name no state.
            if (k == 0 && b >= 4)
                continue;
            const QChar letter = QLatin1Char(b < 8 ? pairs[k][0] : pairs[k][1]);
            // The low byte numbers the first letter's states 1-8, the high byte the second's: bit
            // 9 of word 9 is C2.
            const int number = b < 8 ? b + 1 : b - 7;
            out += QStringLiteral("%1%2 ").arg(letter).arg(number);
            // The first word fills only descriptions 0-3, so the later words follow from 4: B1 (k
            // = 1, b = 0) has index 4 and I8 (k = 4, b = 15) has 67.
            if (withDescr)
                out += describe(c ? &c->stateDesc : nullptr, k == 0 ? b : 16 * k - 12 + b);
        }
    }
    return out.isEmpty() ? tr("none") : out;
}

std::array<QString, internal_states_texts::RowCount> internal_states_texts::build(const u8* block, int length,
    const std::array<bool, RowCount>& withDescr, const zr733_controller_class* c)
{
    std::array<QString, RowCount> texts;
    // Nothing past the header of a block too short to hold one.
    const int words = qMax(0, length) / 2;
    // A negative length counts as no words, and an odd last byte is dropped.
    if (words < headerWords) {
        for (QString& t : texts)
            t = tr("none");
        return texts;
    }
    texts[Row_States] = stateText(block, withDescr[Row_States], c);

    // Entry i of a list: its words must lie inside the received block.
    auto listWord = [&](int list, int entry, int entryWords, int part) -> int {
        // The list's offset counts from the end of the header: with offset 10, the step of program
        // entry 2 is word 13 + 10 + 2 * 2 + 1 = 28. A word outside the block gives -1, which must
        // not reach value().
        const long w = long(headerWords) + long(get16(block, u32(4 * list + 2))) + long(entry) * entryWords + part;
        return w < words ? int(w) : -1;
    };
    auto listCount = [&](int list) { return int(get16(block, u32(4 * list))); };
    auto value = [&](int word) { return int(get16(block, u32(2 * word))); };

    QStringList scenes;
    for (int i = 0; i < listCount(0) && listWord(0, i, 1, 0) >= 0; ++i) {
        const int n = value(listWord(0, i, 1, 0));
        // trimmed() takes off only the trailing space, which is then put back; the fill spaces
        // after "Sc" stay for the sort.
        QString item = QStringLiteral("Sc%1 ").arg(n + 1, 4).trimmed() + QLatin1Char(' ');
        if (withDescr[Row_Scenes])
            item += describe(c ? &c->sceneDesc : nullptr, n);
        scenes << item;
    }
    texts[Row_Scenes] = joinItems(scenes, 2);

    QStringList programs;
    // Part 1 is the entry's last word: when it lies inside the block, the program number before it
    // does too.
    for (int i = 0; i < listCount(1) && listWord(1, i, 2, 1) >= 0; ++i) {
        const int p = value(listWord(1, i, 2, 0));
        const int s = value(listWord(1, i, 2, 1));
        QString item = QStringLiteral("Pr%1-%2").arg(p + 1, 3).arg(s + 1) + QLatin1Char(' ');
        if (withDescr[Row_Programs])
            item += describe(c ? &c->programDesc : nullptr, p);
        programs << item;
    }
    texts[Row_Programs] = joinItems(programs, 2);

    QStringList masks;
    for (int i = 0; i < listCount(2) && listWord(2, i, 1, 0) >= 0; ++i) {
        const int m = value(listWord(2, i, 1, 0));
        QString item = QStringLiteral("Msk%1 ").arg(m + 1, 3) + QLatin1Char(' ');
        if (withDescr[Row_Masks])
            item += describe(c ? &c->maskDesc : nullptr, m);
        masks << item;
    }
    texts[Row_Masks] = joinItems(masks, 3);

    QStringList delays;
    for (int i = 0; i < listCount(3) && listWord(3, i, 1, 0) >= 0; ++i) {
        const int d = value(listWord(3, i, 1, 0));
        QString item = QStringLiteral("Dly%1 ").arg(d + 1, 3) + QLatin1Char(' ');
        // Delay texts sit in the event table from 4096 on. A number of 512 or more is passed as
        // -1, so it gets no text instead of one from beyond the delays' range.
        if (withDescr[Row_Delays])
            item += describe(c ? &c->eventDesc : nullptr, d < delayCount ? delayEventBase + d : -1);
        delays << item;
    }
    texts[Row_Delays] = joinItems(delays, 3);
    return texts;
}
