// The visualisation window's zoom, scrolling, resizing and status text.

#include "visual/window/zr_vgraph_class.h"

#include "visual/window/vis_canvas.h"

#include <QCursor>
#include <QDebug>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

void zrVGraph_class::setZoom(double factor)
{
    if (bkImage.isNull())
        return;
    // With a field width of 800, a baseScale of 2 and a factor of 1.5, the picture is 600 pixels
    // wide.
    const QSize size(roundHalfUp(fieldWidth * factor / baseScale), roundHalfUp(fieldHeight * factor / baseScale));
    // Only an enlargement is tried out, by allocating an image of the new size that is dropped at
    // once.
    if (factor > zoom) {
        const QImage trial(size, QImage::Format_RGB32);
        if (trial.isNull()) {
            qDebug() << QStringLiteral("Niepowodzenie powiększenia! Brak pamięci...") << size;
            // This call cannot recurse again: its factor equals the current zoom, so it skips the
            // trial and restores the old picture size.
            setZoom(zoom);
            return;
        }
    }
    zoom = factor;
    // In automatic zoom the canvas size is left to autoRescale() and the resizable scroll area.
    if (!autoZoom)
        canvas->resize(size);
    // The picture is held once; each paint scales only the part it shows.
    canvas->setPicture(bkImage, size);
    // Set before updateStatus(), which appends it to the label; a zoom of 1.25 gives "( 125% )".
    zoomText = QStringLiteral("( %1% )").arg(roundHalfUp(100 * zoom));
    updateStatus();
    placeFixtures();
}

// The steps 1.25 and 0.8 are reciprocal, so zooming in and then out returns to the same zoom, but
// for rounding.
void zrVGraph_class::zoomIn() { setZoom(zoom * 1.25); }

void zrVGraph_class::zoomOut() { setZoom(zoom * 0.8); }

void zrVGraph_class::setPresetZoom(double factor) { setZoom(factor); }

void zrVGraph_class::zoom400() { setPresetZoom(4.0); }

void zrVGraph_class::zoom200() { setPresetZoom(2.0); }

void zrVGraph_class::zoom150() { setPresetZoom(1.5); }

void zrVGraph_class::zoom100() { setPresetZoom(1.0); }

void zrVGraph_class::zoom75() { setPresetZoom(0.75); }

void zrVGraph_class::zoom50() { setPresetZoom(0.5); }

void zrVGraph_class::zoom25() { setPresetZoom(0.25); }

void zrVGraph_class::zoom10() { setPresetZoom(0.1); }

void zrVGraph_class::autoRescale()
{
    const int frame = canvas->lineWidth();
    const double w = scrollArea->width() - 2 * frame;
    const double h = scrollArea->height() - 2 * frame;
    const double zx = w * baseScale / fieldWidth;
    const double zy = h * baseScale / fieldHeight;
    // The smaller ratio makes the whole field fit. For a room of 800 by 300, a field of 1000 by
    // 500 and a baseScale of 1, the ratios are 0.8 and 0.6, so the canvas becomes 600 by 300.
    const double z = zy <= zx ? zy : zx;
    canvas->resize(roundHalfUp(fieldWidth * z / baseScale), roundHalfUp(fieldHeight * z / baseScale));
    // Cleared before setZoom(), whose status update adds these offsets to the pointer's position.
    hScroll = 0;
    vScroll = 0;
    setZoom(z);
}

void zrVGraph_class::autoZoomChanged()
{
    // Stored first, because setZoom(), reached through autoRescale(), reads it.
    autoZoom = actionAuto->isChecked();
    scrollArea->setWidgetResizable(autoZoom);
    const Qt::ScrollBarPolicy policy = autoZoom ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    scrollArea->setHorizontalScrollBarPolicy(policy);
    scrollArea->setVerticalScrollBarPolicy(policy);
    actionZoom_In->setEnabled(!autoZoom);
    actionZoom_Out->setEnabled(!autoZoom);
    menuSelect_zoom->setEnabled(!autoZoom);
    if (autoZoom) {
        autoRescale();
    } else {
        // Leaving automatic zoom keeps the fitted zoom; a hidden scroll bar counts as offset 0.
        hScroll = scrollArea->horizontalScrollBar()->isVisible() ? scrollArea->horizontalScrollBar()->value() : 0;
        vScroll = scrollArea->verticalScrollBar()->isVisible() ? scrollArea->verticalScrollBar()->value() : 0;
    }
}

void zrVGraph_class::hScrollVal(int v)
{
    if (!isVisible())
        return;
    // The figures scroll with the canvas: nothing to place again.
    hScroll = v;
    updateStatus();
}

void zrVGraph_class::vScrollVal(int v)
{
    if (!isVisible())
        return;
    vScroll = v;
    updateStatus();
}

void zrVGraph_class::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    setZoom(zoom);
}

void zrVGraph_class::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The scroll area gets the window's height less the menu and status bars.
    scrollArea->resize(width(), height() - menuBar()->height() - statusBar()->height());
    if (autoZoom) {
        autoRescale();
    } else {
        hScroll = scrollArea->horizontalScrollBar()->isVisible() ? scrollArea->horizontalScrollBar()->value() : 0;
        vScroll = scrollArea->verticalScrollBar()->isVisible() ? scrollArea->verticalScrollBar()->value() : 0;
    }
    updateStatus();
    placeFixtures();
    event->accept();
}

void zrVGraph_class::updateStatus()
{
    const QPoint at = scrollArea->mapFromGlobal(QCursor::pos());
    if (isVisible() && scrollArea->childAt(at)) {
        // The inverse of the scaling in setZoom(): with a baseScale of 1 and a zoom of 2, a
        // pointer at 100 with a scroll offset of 50 reads as 75.
        const double perPixel = baseScale / zoom;
        statusLabel->setText(QStringLiteral(" %1 X %2 ")
                                 .arg(roundHalfUp((at.x() + hScroll) * perPixel))
                                 .arg(roundHalfUp((at.y() + vScroll) * perPixel))
            + zoomText);
        return;
    }
    // Away from the canvas the last coordinates stay; only the zoom changes.
    const QString text = statusLabel->text();
    // The bracket that opens zoomText marks where the coordinates end; a label without one is kept
    // whole and the zoom appended.
    const qsizetype open = text.indexOf(u'(');
    statusLabel->setText((open < 0 ? text : text.left(open)) + zoomText);
}
