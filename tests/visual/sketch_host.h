#pragma once
// The main window as the design window of the visualisation sees it: a grey
// sketch of 1000 x 1000 pixels behind the canvas, and the fixture counts the
// Visual Project page is given.

#include "visual/window/vis_window_host.h"

#include <QImage>
#include <QList>
#include <QTemporaryDir>

class SketchHost : public vis_window_host
{
public:
    SketchHost()
    {
        QImage picture(1000, 1000, QImage::Format_RGB32);
        picture.fill(0xFF808080);
        const QString file = dir.filePath(QStringLiteral("sketch.png"));
        picture.save(file);
        page = { 0, file, 1000, 1000 };
        setVisWindowHost(this);
    }
    ~SketchHost() override { setVisWindowHost(nullptr); }
    vis_background background(bool) override { return page; }
    void showFixtureCount(int count) override { counts << count; }

    QTemporaryDir dir;
    vis_background page;
    QList<int> counts;
};
