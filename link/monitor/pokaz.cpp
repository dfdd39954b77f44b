#include "pokaz.h"

#include "btn_lbl.h"
#include "monitor_flags.h"
#include "seams/aux_window_place.h"
#include "seams/window_stacking.h"

#include <QCloseEvent>
#include <QIcon>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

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

namespace {
// The grid takes the window's height but the stop button's strip above it;
// the internal states' rows share the grid's height but its frame.
constexpr int aboveGrid = 22;
constexpr int gridFrame = 2;

// The height of a pane that shows a line of its text whole.
int oneLine(const QTextEdit* pane)
{
    const QTextDocument* text = pane->document();
    return 2 * pane->frameWidth() + qCeil(2 * text->documentMargin()) + QFontMetrics(text->defaultFont()).lineSpacing();
}
} // namespace

QSize pokaz::minimumSizeHint() const
{
    if (kind != shStates || !table)
        return QWidget::minimumSizeHint();
    // A cell stands inside its row's grid line.
    const int grid = table->showGrid() ? 1 : 0;
    int row = 0;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (const auto* header = qobject_cast<const btn_lbl*>(table->cellWidget(r, 0)))
            row = qMax(row, header->heightShowingName(table->columnWidth(0) - grid));
        if (const auto* pane = qobject_cast<const QTextEdit*>(table->cellWidget(r, 1)))
            row = qMax(row, oneLine(pane));
    }
    return QSize(minimumWidth(), aboveGrid + gridFrame + table->rowCount() * (row + grid));
}

void pokaz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    if (table) {
        table->resize(w - 2, h - aboveGrid);
        if (kind == shStates) {
            // The names' column keeps its width (widened for a long word).
            table->setColumnWidth(1, w - 5 - table->columnWidth(0));
            const int rowHeight = (table->height() - gridFrame) / 5;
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
