// The visualisation window's background: the picture of the mode from the
// Visual Project page (or a blank one), its divisor, and the scale of the
// field on it.

#include "visual/window/zr_vgraph_class.h"

#include "seams/prompt.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/light_placement.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/vis_window_host.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

#include <algorithm>

QSize zrVGraph_class::blankPictureSize(int dw, int dh, int fw, int fh)
{
    if (double(dh) / fh > double(dw) / fw)
        return { dw, roundHalfUp(double(dw) * fh / fw) };
    return { roundHalfUp(double(dh) * fw / fh), dh };
}

void zrVGraph_class::setupBackground()
{
    const vis_background page = visWindowHost().background(designMode);
    const int divisor = page.divisor;
    fieldWidth = page.fieldWidth;
    fieldHeight = page.fieldHeight;
    imageFile = page.imageFile;
    bkImage = imageFile.isEmpty() ? QImage() : QImage(imageFile);
    // A freshly read picture is undivided, whatever was shown before.
    bkDivisor = 1;
    if (!imageFile.isEmpty() && bkImage.isNull())
        prompt().warning(this, tr("Warning!"), tr("Invalid image file \"%1\"!").arg(imageFile));
    baseScale = 1.0;
    if (bkImage.isNull()) {
        imageFile.clear();
        const int line = canvas->lineWidth();
        const QSize desktop = screen() ? screen()->size() : QSize(1024, 768);
        const int dw = desktop.width() - 2 * line;
        const int dh = desktop.height() - menuBar()->height() - statusBar()->height() - iconSize().height() - 2 * line;
        bkImage = QImage(blankPictureSize(dw, dh, fieldWidth, fieldHeight), QImage::Format_RGB32);
        bkImage.fill(designMode ? 0xFFF0F0F0 : 0xFF000000);
        menuLighten_image->setEnabled(false);
    }
    // The scale before the divisor: dividing keeps the picture's size, and
    // the divided picture is shown at once. At one millimetre a pixel a
    // field of some metres would make a picture of tens of millions of
    // pixels for nothing.
    baseScale = std::max(double(fieldWidth) / bkImage.width(), double(fieldHeight) / bkImage.height());
    if (!imageFile.isEmpty()) {
        menuLighten_image->setEnabled(true);
        if (divisor > 1)
            setBackgroundDivisor(divisor);
        action1x->setChecked(true);
        for (QAction* a : divisorGroup->actions())
            if (a->data().toInt() <= divisor)
                a->setChecked(true);
    }
    scrollArea->setWidgetResizable(autoZoom);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (autoZoom)
        autoRescale();
    else
        setZoom(zoom);
    setAllColours(QColor(192, 192, 192, 80));
    if (!designMode) {
        // The mode in force again; compound mode and a window new to
        // presentation start with every fixture on.
        switch (lightMode) {
        case lmLiveShow:
            actLive->setChecked(true);
            changeLightModeLive();
            break;
        case lmOffline:
            actOffline->setChecked(true);
            changeLightModeOffline();
            break;
        case lmLiveDesign:
            actLiveDesign->setChecked(true);
            changeLightModeDesign();
            break;
        case lmAllOff:
            actAllOff->setChecked(true);
            changeLightModeOff();
            break;
        default:
            actAllOn->setChecked(true);
            changeLightModeOn();
            break;
        }
    }
}

void zrVGraph_class::setBackgroundDivisor(int d)
{
    if (bkImage.isNull() || imageFile.isEmpty() || d == bkDivisor)
        return;
    // Undivided, the picture in memory is the file's: no second read.
    if (bkDivisor != 1)
        bkImage = QImage(imageFile);
    bkDivisor = d;
    if (d > 1 && !bkImage.isNull()) {
        if (bkImage.format() != QImage::Format_RGB32 && bkImage.format() != QImage::Format_ARGB32)
            bkImage = bkImage.convertToFormat(QImage::Format_ARGB32);
        // Presentation darkens to 1/d; design lightens: each channel c
        // becomes 255 - (255 - c) / d.
        if (designMode)
            bkImage.invertPixels();
        for (int y = 0; y < bkImage.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(bkImage.scanLine(y));
            for (int x = 0; x < bkImage.width(); ++x)
                line[x] = qRgba(qRed(line[x]) / d, qGreen(line[x]) / d, qBlue(line[x]) / d, 255);
        }
        if (designMode)
            bkImage.invertPixels();
    }
    setZoom(zoom);
}

void zrVGraph_class::lighter(QAction* action) { setBackgroundDivisor(action->data().toInt()); }

void zrVGraph_class::setAllColours(const QColor& colour)
{
    const canvas_scale scale = canvasScale();
    if (vis_project)
        for (lightEffect* fx : std::as_const(vis_project->fixtures)) {
            fx->color = colour;
            placeLight(fx, scale);
        }
}
