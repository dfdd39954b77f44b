#pragma once
// One live monitoring window: the inputs' states, the input or output DMX
// levels, or the controller's internal states. The monitoring box builds
// its grid and cells and feeds it; closing it by the title bar works like
// its "Stop monitoring" button. A tool window that stands above every
// window of the program while it is shown and never takes the keyboard;
// deletes itself when closed.
// GUI thread only.

#include "model/image_layout.h"
#include "ui_monitorek.h"

#include <QWidget>

class QTableWidget;

class pokaz : public QWidget, public Ui::monitorek
{
    Q_OBJECT
public:
    pokaz(int kind, QWidget* parent);
    ~pokaz() override;

    int kind;
    u8* valueBuffer = nullptr; // owned; sized by the box for the kind
    QTableWidget* table = nullptr; // owned; made by the box
    int received = 0; // internal states: bytes of the block in valueBuffer

    // Each show puts the window above the program's windows anew: the
    // window system takes that from the window as it is shown.
    void setVisible(bool visible) override;
    // Makes the window's buffer: 24, 512 or 2400 bytes, zeroed.
    void allocateBuffer(int bytes);
    int bufferSize() const { return bufferBytes; }
    // The internal states window: the size below which a row's name or a
    // line of its pane no longer shows whole (a window placed beside is made
    // no shorter than that, and it is the window's minimum height). The
    // others: none.
    QSize minimumSizeHint() const override;

signals:
    // Emitted once with false when an output DMX window goes (its users
    // switch their temporary transparency off, or leave with it).
    void closed(bool state = false);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int bufferBytes = 0;
};
