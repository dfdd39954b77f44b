#pragma once
// The monitoring ticker: a thread that sleeps for the refresh interval and
// emits overflow(), which reaches the monitoring box's reload() in the GUI
// thread. It stays quiet while the box's cycle runs (paused). The GUI thread
// writes interval, paused and running; the loop reads them.

#include <QMutex>
#include <QThread>
#include <atomic>

class timeCount_class : public QThread
{
    Q_OBJECT
public:
    timeCount_class();
    ~timeCount_class() override; // stops the loop and waits for it

    // Starts the loop, or keeps the one still running: never two loops,
    // never none.
    void startTicking();
    // Asks the loop to end after its current slice of sleep.
    void stopTicking() { running = false; }
    // Ends the loop and waits for it.
    void shutDown();

    std::atomic<quint32> interval { 100 };
    std::atomic<bool> running { false };
    std::atomic<bool> paused { false };

signals:
    void overflow();

protected:
    void run() override;

private:
    bool sleepFor(qint64 ms); // false when the loop should end
    bool keepGoing();

    QMutex exitLock; // the loop's decision to end against a restart
    bool looping = false; // under exitLock
    std::atomic<bool> quitting { false };
};
