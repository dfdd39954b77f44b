#include "pokaz.h"

#include "monitor_flags.h"
#include "seams/aux_window_place.h"
#include "seams/window_stacking.h"

#include <QCloseEvent>
#include <QIcon>
#include <QTableWidget>

// A tool window, owned by the window its box is on, standing above every
// window of the program (the main window and the visualisation window,
// which may cover the main window whole): a click into one of them (a menu,
// a page) would otherwise bury it on a screen too small for it to stand
// beside. It is moved, resized and closed on its own all the same.
pokaz::pokaz(int kind, QWidget* parent)
    : QWidget(parent ? parent->window() : nullptr, Qt::Tool)
    , kind(kind)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("monitorek"));
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/xl_sh.png")));
    // Its title bar and its stop button are what a person moves and closes
    // it by: a window opened beside leaves them in sight.
    keepInReach(pbStop);
    // Nothing in it takes typing: its table scrolls with the wheel and its
    // button is clicked, and the keys typed go on reaching the field the
    // person works in.
    takeNoKeyboard(this);
}

void pokaz::setVisible(bool visible)
{
    const bool shown = isVisible();
    QWidget::setVisible(visible);
    if (visible && !shown)
        standAboveProgram(this);
}

pokaz::~pokaz()
{
    delete[] valueBuffer;
    valueBuffer = nullptr;
    if (kind == shDmxOut)
        emit closed(false);
    delete table;
    table = nullptr;
}

void pokaz::allocateBuffer(int bytes)
{
    delete[] valueBuffer;
    valueBuffer = new u8[size_t(bytes)]();
    bufferBytes = bytes;
}

void pokaz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    if (table) {
        table->resize(w - 2, h - 22);
        if (kind == shStates) {
            // The names' column keeps its width (widened for a long word).
            table->setColumnWidth(1, w - 5 - table->columnWidth(0));
            const int rowHeight = (table->height() - 2) / 5;
            for (int r = 0; r < table->rowCount(); ++r)
                table->setRowHeight(r, rowHeight);
        }
    }
    pbStop->resize(w - 2, 23);
}

void pokaz::closeEvent(QCloseEvent* event)
{
    // The stop button's click reaches the box's stop slot for this window.
    pbStop->click();
    event->accept();
}
