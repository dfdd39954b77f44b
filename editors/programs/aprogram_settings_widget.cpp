#include "aprogram_settings_widget.h"

#include "model/zr733_controller_class.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

aprogram_settings_widget::aprogram_settings_widget(zr733_controller_class*, QWidget* page)
    : QWidget(nullptr)
{
    // Only what the main window reaches; the page's layout comes with the
    // real editor, so both stay out of sight.
    editSceneButton = new QPushButton(tr("Edit current scene"), page);
    editSceneButton->hide();
    stepTable = new QTableView(page);
    stepTable->setModel(new QStandardItemModel(0, 1, stepTable));
    stepTable->hide();
}

aprogram_settings_widget::~aprogram_settings_widget() { destTmpDev(); }

void aprogram_settings_widget::refresh() {}

void aprogram_settings_widget::relabel() {}

// One row per step; redoing the cells for `force` is the real editor's work.
void aprogram_settings_widget::sceneCountChange(int count, bool)
{
    auto* model = static_cast<QStandardItemModel*>(stepTable->model());
    model->setRowCount(qMax(0, count));
}

void aprogram_settings_widget::destTmpDev()
{
    delete tmpDev;
    tmpDev = nullptr;
}
