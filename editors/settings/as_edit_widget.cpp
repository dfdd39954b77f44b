#include "as_edit_widget.h"

#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_mask_editor.h"
#include "model/zr733_controller_class.h"
#include "pastel_palette.h"
#include "visual/project/v_project.h"
#include "visual/window/zr_vgraph_class.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

namespace {
constexpr int rangeCount = 16;
constexpr int firstLevelSetScene = 3072; // the visualisation's number of level set 0
} // namespace

as_edit_widget::as_edit_widget(QWidget* parent)
    : QWidget(parent)
{
    rangeTable = new QTableWidget(rangeCount, 2, this);
    rangeTable->setGeometry(10, 60, 195, 510);
    rangeTable->setHorizontalHeaderLabels({ tr("Static"), tr("In motion") });
    rangeTable->setColumnWidth(0, 80);
    rangeTable->setColumnWidth(1, 80);
    rangeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rangeTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    rangeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    rangeTable->setCurrentCell(0, 0);
    connect(rangeTable, &QTableWidget::itemSelectionChanged, this, &as_edit_widget::selectionChanged);

    // Kind 2 is connected to no controller: the controller holds scenes
    // only, and an item number here is no scene number.
    sliderBank
        = new admx512_sliders_widget(zr733_controller, dmxChannelCount, this, admx512_sliders_widget::kindLevelSets);
    for (admx_slider_widget* strip : sliderBank->strips) {
        strip->slider->setPalette(QApplication::palette());
        strip->slider->setAutoFillBackground(true);
    }
    connect(sliderBank->scrollBar, &QScrollBar::valueChanged, this, &as_edit_widget::scrolled);

    visualDesignButton = new QPushButton(tr("Go to visual design mode"), this);
    visualDesignButton->setGeometry(520, 530, 301, 41);
    connect(visualDesignButton, &QPushButton::clicked, this, &as_edit_widget::goToVisualDesign);
    refresh();
}

as_edit_widget::~as_edit_widget()
{
    // The bank's strips lie on this page; the bank object itself is ours.
    delete sliderBank;
}

void as_edit_widget::scrolled(int) { refresh(); }

void as_edit_widget::refresh()
{
    // Without the warning v_project::checkComplete() would show: a refresh
    // comes with every scroll. Opening the window still warns.
    visualDesignButton->setEnabled(vis_project && vis_project->isComplete());
    const u8* image = zr733_controller->confData;
    // The bank scrolls over the output channels in use now, not those of
    // when it was made (a scroll it no longer allows comes back here).
    const int strips = int(sliderBank->strips.size());
    sliderBank->scrollBar->setMaximum(qBound(strips, int(get16(image, img::dmxOutCount)), img::channelCount) - strips);
    sliderBank->setSliders(sliderBank->firstChannel);

    u16 from[img::asSectorCount];
    u16 to[img::asSectorCount];
    for (int s = 0; s < img::asSectorCount; ++s) {
        from[s] = get16(image, img::asSector(s));
        to[s] = get16(image, img::asSector(s) + 2);
        sectorSet[s] = from[s] < img::channelCount;
    }
    for (int j = 0; j < int(sliderBank->strips.size()); ++j) {
        admx_slider_widget* strip = sliderBank->strips[size_t(j)];
        const int c = sliderBank->firstChannel + j;
        strip->slider->setBackgroundRole(QPalette::Base);
        strip->slider->setEnabled(false);
        strip->spinBox->setEnabled(false);
        for (int s = 0; s < img::asSectorCount; ++s) {
            if (!sectorSet[s] || c < from[s] || c > to[s])
                continue;
            QPalette palette = strip->slider->palette();
            palette.setBrush(QPalette::AlternateBase, QBrush(QColor(pastelPalette[s])));
            strip->slider->setPalette(palette);
            strip->slider->setBackgroundRole(QPalette::AlternateBase);
            strip->slider->setEnabled(true);
            strip->spinBox->setEnabled(true);
            break;
        }
    }
}

int as_edit_widget::currentSet() const
{
    const int row = rangeTable->currentRow();
    const int column = rangeTable->currentColumn();
    // With no current cell Qt gives -1, which must not become item -3.
    if (row < 0 || row >= rangeCount || column < 0 || column > 1)
        return -1;
    return 2 * row + column;
}

void as_edit_widget::selectionChanged()
{
    const int set = currentSet();
    if (set < 0)
        return;
    sliderBank->setSceneNumber(set);
    refresh();
}

void as_edit_widget::goToVisualDesign()
{
    const int set = currentSet();
    if (set < 0)
        return;
    emit startVisMode();
    if (!vis_project)
        return;
    vis_project->scNo = firstLevelSetScene + set;
    if (auto* window = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()))
        window->changeToCompoundAS();
}

void as_edit_widget::rangeChanged(int range, int set)
{
    if (range < 0 || range >= rangeCount || set < 0 || set > 1)
        return;
    rangeTable->setCurrentCell(range, set);
    sliderBank->setSceneNumber(2 * range + set);
    refresh();
}
