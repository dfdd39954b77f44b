#pragma once
// The configurations the file benchmarks measure and the file tests check
// the compressed size on: full shows with every scene and mask level set in
// one of three patterns, 512 programs, 8000 actions and every description,
// and a small show (a cleared configuration with 64 scenes, a few programs
// and actions).

#include "model/zr733_controller_class.h"

#include <QByteArrayView>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>
#include <zlib.h>

// Level patterns. The time zlib takes at level 9 depends much on the data:
// noise it gives up on quickly, few distinct levels in runs of varied
// length make it search long match chains.
// The small show is a cleared configuration with a few scenes set.
enum class ShowImage { Noise = 0, Runs8 = 1, FewLevels = 2, SmallShow = 3 };

inline void fillLevels(u8* d, u32 from, u32 to, ShowImage kind, QRandomGenerator& rng)
{
    static const u8 common[] = { 0, 255, 128, 64, 200 };
    u32 i = from;
    while (i < to) {
        u32 run = 1;
        u8 v = 0;
        switch (kind) {
        case ShowImage::Noise:
            v = u8(rng.bounded(256));
            break;
        case ShowImage::Runs8:
            v = u8(rng.bounded(256));
            run = 8;
            break;
        case ShowImage::FewLevels:
        case ShowImage::SmallShow:
            v = common[rng.bounded(5)];
            run = 1 + rng.bounded(40);
            break;
        }
        run = std::min(run, to - i);
        std::memset(d + i, v, run);
        i += run;
    }
}

inline void fillSmallShow(zr733_controller_class& c)
{
    QRandomGenerator rng(1);
    u8* d = c.confData;
    fillLevels(d, img::sceneLevels, img::sceneLevels + 64 * 512, ShowImage::SmallShow, rng);
    for (int s = 0; s < 64; ++s) {
        put16(d, img::sceneRec(s) + img::recRise, u16(rng.bounded(600)));
        c.sceneDesc[size_t(s)] = QStringLiteral("Scene %1").arg(s + 1);
    }
    for (unsigned p = 0; p < 8; ++p) {
        c.programList.setStepCount(p, 8);
        for (int i = 0; i < 8; ++i)
            c.programList.setScene(int(p), i, u16(rng.bounded(64)));
        c.programDesc[p] = QStringLiteral("Program %1").arg(p + 1);
    }
    for (int a = 0; a < 100; ++a) {
        const int event = evVirtual + a % 32;
        const int i = c.actionTable.appendAction(event);
        c.actionTable.setNumber(event, i, int(rng.bounded(64)));
    }
}

inline void fillConfiguration(zr733_controller_class& c, ShowImage kind)
{
    if (kind == ShowImage::SmallShow) {
        fillSmallShow(c);
        return;
    }
    QRandomGenerator rng(1);
    u8* d = c.confData;
    fillLevels(d, img::sceneLevels, img::sceneRecs, kind, rng);
    fillLevels(d, img::maskLevels, img::imageSize, kind, rng);
    for (int s = 0; s < img::sceneCount; ++s) {
        put16(d, img::sceneRec(s) + img::recRise, u16(rng.bounded(600)));
        put16(d, img::sceneRec(s) + img::recLast, u16(rng.bounded(600)));
        c.sceneDesc[size_t(s)] = QStringLiteral("Scene %1 <stage> & wings").arg(s + 1);
    }
    for (int m = 0; m < img::maskCount; ++m)
        c.maskDesc[size_t(m)] = QStringLiteral("Mask %1").arg(m + 1);
    for (int p = 0; p < img::programCount; ++p)
        c.programDesc[size_t(p)] = QStringLiteral("Program %1").arg(p + 1);
    for (int e = 0; e < evCount; ++e)
        c.eventDesc[size_t(e)] = QStringLiteral("Event %1").arg(e);
    for (auto& s : c.stateDesc)
        s = QStringLiteral("State");
    for (auto& s : c.inputDesc)
        s = QStringLiteral("Input");
    for (auto& s : c.rcKeyDesc)
        s = QStringLiteral("Key");
    for (auto& s : c.panelDesc)
        s = QStringLiteral("Panel");
    // 512 programs of 16 steps fill the step records.
    for (unsigned p = 0; p < unsigned(img::programCount); ++p) {
        c.programList.setStepCount(p, 16);
        for (int i = 0; i < 16; ++i)
            c.programList.setScene(int(p), i, u16(rng.bounded(img::sceneCount)));
    }
    for (int a = 0; a < 8000; ++a) {
        const int event = evVirtual + a % 1024;
        const int i = c.actionTable.appendAction(event);
        c.actionTable.setNumber(event, i, int(rng.bounded(img::sceneCount)));
    }
}

// The size qCompress's form takes at zlib's own level 9: the length word
// and the stream.
inline qsizetype zlibLevel9Size(QByteArrayView block)
{
    uLongf size = compressBound(uLong(block.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(block.data()),
        uLong(block.size()), 9);
    return qsizetype(size) + 4;
}
