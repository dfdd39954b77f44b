#pragma once
// Work that a file read hands to the global thread pool: jobs whose end the
// caller waits for, and objects freed where their freeing costs the caller
// nothing. Any thread; a pool thread may hand on work of its own, since a
// job runs on the calling thread when the pool has no thread free.

#include <QSemaphore>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

// Runs `job` on a pool thread, or here when the pool has no thread free;
// `done` is released once when it has ended.
template <typename Job> void runBeside(QSemaphore& done, Job job)
{
    auto run = [&done, job] {
        job();
        done.release();
    };
    if (!QThreadPool::globalInstance()->tryStart(run))
        run();
}

// As runBeside when `beside`; otherwise runs `job` here at once. For work
// that may be too short to be worth it: a pool thread takes longer to start
// on some machines than a short job takes to run.
template <typename Job> void runBesideIf(bool beside, QSemaphore& done, Job job)
{
    if (beside) {
        runBeside(done, std::move(job));
        return;
    }
    job();
    done.release();
}

// Frees what it is given on a pool thread, or here when the pool has no
// thread free.
template <typename... T> void freeBeside(T&&... objects)
{
    auto held = std::make_shared<std::tuple<std::decay_t<T>...>>(std::move(objects)...);
    std::function<void()> free = [held = std::move(held)]() mutable { held.reset(); };
    QThreadPool::globalInstance()->tryStart(std::move(free));
}
