#pragma once
// A recognisable configuration for send and read tests: levels, times,
// settings and unused stretches unlike a cleared image, and a model of
// every derived kind, with the checks that it came through.

#include "model/action_rec.h"
#include "model/zr733_controller_class.h"
#include "sim/sim_config_memory.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/file_bytes.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

// What the send and the read report.
inline const QString sendOk = QStringLiteral("Config and data writing\n     successful!");
inline const QString sendFailed = QStringLiteral("Config and data writing\n     failed!");
inline const QString readOk = QStringLiteral("Configuration reading\nsuccessful!");
inline const QString readFailed = QStringLiteral("Configuration reading\n failed!");
constexpr u32 notRead = 0x6000; // the read skips 0x6000-0xFFFF

// Levels, times, settings and the unused stretches set to what a cleared
// image does not hold, and a model of every derived kind.
inline void buildShow(zr733_controller_class* c, quint32 seed)
{
    QRandomGenerator rng(seed);
    u8* d = c->confData;
    for (u32 i = img::sceneLevels; i < img::sceneRecs; ++i)
        d[i] = u8(rng.bounded(256));
    for (u32 i = img::maskLevels; i < img::imageSize; ++i)
        d[i] = u8(rng.bounded(256));
    for (const img::Stretch& s : img::unusedStretches)
        for (u32 i = s.from; i < s.to; ++i)
            d[i] = u8(rng.bounded(256));
    put16(d, img::dmxOutCount, 100);
    put16(d, img::mbftCode, 33);
    c->programList.setStepCount(3, 5);
    for (int i = 0; i < 5; ++i)
        c->programList.setScene(3, i, u16(100 + i));
    c->programList.setRecurrences(3, 7);
    c->programList.setStepCount(511, 1);
    c->actionTable.appendAction(evVirtual + 5);
    c->actionTable.setNumber(evVirtual + 5, 0, 42);
    c->actionTable.appendAction(evInput + 7);
    c->timers[5].hour = 0x12;
    c->timers[5].minute = 0x30;
    c->actionTable.appendAction(evTimer + 5);
    c->sceneGroups[2] = { 10, 11 };
    put32(d, img::delayRec(3), (1u << 20) | 50u);
    const int start = c->actionTable.appendAction(evSequence + 1);
    c->actionTable.setType(evSequence + 1, start, act::typeDelay);
    c->actionTable.setOperation(evSequence + 1, start, act::opStart);
    c->actionTable.setNumber(evSequence + 1, start, 3);
}

// Sequence lists and the timers' events are derived when a model is rebuilt
// from an image: only then are they checked.
inline void checkShowModel(const zr733_controller_class* c, bool rebuilt)
{
    QCOMPARE(c->programList.count(), 2);
    QCOMPARE(c->programList.stepCount(3), 5);
    QCOMPARE(c->programList.scene(3, 4), 104);
    QCOMPARE(c->programList.recurrences(3), 7);
    QCOMPARE(c->programList.stepCount(511), 1);
    QCOMPARE(c->actionTable.count(evVirtual + 5), 1);
    QCOMPARE(c->actionTable.number(evVirtual + 5, 0), 42);
    QCOMPARE(c->actionTable.count(evInput + 7), 1);
    QCOMPARE(c->timers[5].hour, u8(0x12));
    QCOMPARE(c->timers[5].minute, u8(0x30));
    QCOMPARE(c->sceneGroups[2], (QList<u16> { 10, 11 }));
    if (rebuilt) {
        QCOMPARE(c->timers[5].event, u16(evTimer + 5));
        QCOMPARE(c->sequenceDelays[1], QList<u16> { 3 });
    }
}

// A read that succeeded: one box saying so, the finished signal once, the
// blocks the read asks for as they were sent, what it never asks for as
// this run held it (`own`), and the model rebuilt from the image.
inline void checkReadBack(const FakePrompt& prompts, const QSignalSpy& finished, const zr733_controller_class* target,
    const QByteArray& sent, const QByteArray& own)
{
    QCOMPARE(prompts.texts(), QStringList { readOk });
    QCOMPARE(prompts.shown[0].kind, QStringLiteral("information"));
    QCOMPARE(finished.count(), 1);
    const QByteArray got = imageOf(*target);
    QVERIFY(got.left(int(notRead)) == sent.left(int(notRead)));
    QVERIFY(got.mid(0x10000) == sent.mid(0x10000));
    QVERIFY(got.mid(int(notRead), 0x10000 - int(notRead)) == own.mid(int(notRead), 0x10000 - int(notRead)));
    checkShowModel(target, true);
}

inline QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

inline QList<int> sequencesOf(const QList<SimConfigMemory::Block>& blocks)
{
    QList<int> out;
    for (const SimConfigMemory::Block& b : blocks)
        out << b.sequence;
    return out;
}
