#pragma once
// A launcher that starts nothing and records every page it was asked to open.

#include "app/launcher.h"

class FakeLauncher : public Launcher
{
public:
    FakeLauncher() { setLauncher(this); }
    ~FakeLauncher() override { setLauncher(nullptr); }

    void openPage(const QString& address) override { opened << address; }

    QStringList opened;
};
