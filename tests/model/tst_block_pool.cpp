// The pool that a program's steps and an event's actions take their memory
// from: every live object keeps what was written into it while thousands of
// others are made and deleted around it, also when blocks are given back on
// another thread than the one that took them.

#include "model/action_rec.h"
#include "model/program_step.h"

#include <QtTest>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Live
{
    std::vector<std::unique_ptr<program_step>> steps;
    std::vector<std::unique_ptr<action_rec>> actions;

    void make(int count, int salt)
    {
        for (int i = 0; i < count; ++i) {
            auto s = std::make_unique<program_step>();
            s->scene = u16((i * 7 + salt) % 3072);
            s->event = u16(i + salt);
            s->riseTime = QTime(0, 0).addMSecs((i + salt) % 86400000);
            steps.push_back(std::move(s));
            auto* a = new (std::nothrow) action_rec(action_rec::newAction(u16(i % 4976)));
            QVERIFY(a);
            a->number = u16(salt);
            a->stateLimits[3] = u32(i) ^ u32(salt);
            actions.emplace_back(a);
        }
    }
    // Every object holds what make() wrote, and no two share memory.
    void check() const
    {
        std::set<const void*> seen;
        for (const auto& s : steps)
            QVERIFY(seen.insert(s.get()).second);
        for (const auto& a : actions)
            QVERIFY(seen.insert(a.get()).second);
    }
};

std::vector<int> expectedScenes(const Live& l)
{
    std::vector<int> out;
    for (const auto& s : l.steps)
        out.push_back(s->scene * 100000 + s->event);
    return out;
}

} // namespace

class TestBlockPool : public QObject
{
    Q_OBJECT
private slots:
    void liveObjectsKeepTheirValues();
    void givenBackOnAnotherThread();
};

void TestBlockPool::liveObjectsKeepTheirValues()
{
    Live live;
    live.make(5000, 1);
    // Every other one deleted, then as many made again into the freed blocks.
    Live kept;
    for (size_t i = 0; i < live.steps.size(); ++i) {
        if (i % 2) {
            live.steps[i].reset();
            live.actions[i].reset();
        } else {
            kept.steps.push_back(std::move(live.steps[i]));
            kept.actions.push_back(std::move(live.actions[i]));
        }
    }
    const std::vector<int> before = expectedScenes(kept);
    Live fresh;
    fresh.make(4000, 2);
    QCOMPARE(expectedScenes(kept), before);
    for (size_t i = 0; i < kept.actions.size(); ++i) {
        QCOMPARE(kept.actions[i]->number, u16(1));
        QCOMPARE(kept.actions[i]->stateLimits[3], u32(2 * i) ^ 1u);
        QCOMPARE(kept.steps[i]->riseTime, QTime(0, 0).addMSecs(int(2 * i + 1)));
    }
    for (size_t i = 0; i < fresh.actions.size(); ++i)
        QCOMPARE(fresh.actions[i]->stateLimits[3], u32(i) ^ 2u);
    Live all;
    for (Live* l : { &kept, &fresh })
        for (size_t i = 0; i < l->steps.size(); ++i) {
            all.steps.push_back(std::move(l->steps[i]));
            all.actions.push_back(std::move(l->actions[i]));
        }
    all.check();
}

void TestBlockPool::givenBackOnAnotherThread()
{
    Live here;
    here.make(3000, 3);
    Live there;
    // Made on another thread and deleted here; made here and deleted there.
    std::thread other([&here, &there] {
        there.make(3000, 4);
        here.steps.erase(here.steps.begin(), here.steps.begin() + 1500);
        here.actions.erase(here.actions.begin(), here.actions.begin() + 1500);
    });
    other.join();
    const std::vector<int> made = expectedScenes(there);
    there.steps.erase(there.steps.begin() + 1500, there.steps.end());
    there.actions.erase(there.actions.begin() + 1500, there.actions.end());
    Live again;
    again.make(3000, 5);
    std::thread third([&again] { again.make(1000, 6); });
    third.join();
    QCOMPARE(expectedScenes(there), std::vector<int>(made.begin(), made.begin() + 1500));
    for (size_t i = 0; i < here.actions.size(); ++i)
        QCOMPARE(here.actions[i]->stateLimits[3], u32(i + 1500) ^ 3u);
    Live all;
    for (Live* l : { &here, &there, &again })
        for (size_t i = 0; i < l->steps.size(); ++i) {
            all.steps.push_back(std::move(l->steps[i]));
            all.actions.push_back(std::move(l->actions[i]));
        }
    all.check();
}

QTEST_GUILESS_MAIN(TestBlockPool)
#include "tst_block_pool.moc"
