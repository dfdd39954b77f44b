#pragma once
// The stand-in controller's DMX output while it is edited live: the levels
// that live scenes and live values set, the DMX input, and the temporary
// transparency that makes the output follow the input. Part of one
// SimController, whose thread it shares.

#include <QByteArray>
#include <QtGlobal>

class SimController;

class SimLive
{
public:
    static constexpr int channels = 512;

    SimLive();
    // Registers the live requests on `core` (called once by its constructor).
    void install(SimController* core);

    // The 512 levels the controller puts out now: the input while
    // transparent, the live levels in live mode, otherwise the show's.
    QByteArray output();
    QByteArray liveLevels();
    bool transparent();
    // What arrives at the DMX input (512 levels; shorter is padded with 0).
    void setInput(const QByteArray& levels);
    QByteArray input() const { return dmxIn; }
    // What the running show puts out outside live mode.
    void setShowLevels(const QByteArray& levels);

    // What tests look at.
    int scenesTaken = 0; // live scene packets accepted
    int scenesRejected = 0; // live scene packets answered stFailed

private:
    void followRestarts();
    int takeScene(const QByteArray& packet);

    SimController* sim = nullptr;
    quint32 seenGeneration = 0;
    QByteArray live;
    QByteArray show;
    QByteArray dmxIn;
    bool transparency = false;
};
