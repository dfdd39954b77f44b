/*
 * Shows the inputs as a three-column table and rewrites it from the configuration. The constructor
 * sets up the model, headers and delegate but leaves the cells empty; refreshPage fills them, and
 * without a controller it does nothing.
 */
#include "editors/settings/asettings_inputs_widget.h"

#include "editors/settings/asettings_inputs_delegate.h"
#include "model/zr733_controller_class.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace {
constexpr int inputCount = img::inputCount;
}

asettings_inputs_widget::asettings_inputs_widget(QWidget* parent)
    : QTableView(parent)
    , model(std::make_unique<QStandardItemModel>(inputCount, 3))
{
    model->setHeaderData(0, Qt::Horizontal, tr("Input", "column name"), Qt::EditRole);
    model->setHeaderData(1, Qt::Horizontal, tr("Input Type", "column name"), Qt::EditRole);
    model->setHeaderData(2, Qt::Horizontal, tr("Description", "column name"), Qt::EditRole);
    verticalHeader()->hide();
    setModel(model.get());
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The delegate lives beside the page; a page without a parent keeps it itself.
    delegate = new asettings_inputs_delegate(parent ? static_cast<QObject*>(parent) : this);
    // The view does not take ownership of a delegate; the parent given above deletes it.
    setItemDelegate(delegate);
    setGeometry(10, 20, 820, 570);
    // The columns take 90 + 120 + 590 = 800 of the page's 820 pixels.
    setColumnWidth(0, 90);
    setColumnWidth(1, 120);
    setColumnWidth(2, 590);
}

asettings_inputs_widget::~asettings_inputs_widget()
{
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

QString asettings_inputs_widget::typeText(int type)
{
    switch (type) {
    case 0:
        return tr("Normal Open");
    case 1:
        return tr("Normal Close");
    default:
        // The word -1 lands here, and so would any other unknown word.
        return tr("Unused");
    }
}

void asettings_inputs_widget::refreshPage()
{
    if (!zr733_controller)
        return;
    u8* d = zr733_controller->confData;
    for (int r = 0; r < inputCount; ++r)
        model->setData(model->index(r, 0), tr("Input %1").arg(r + 1));
    for (int r = 0; r < inputCount; ++r) {
        const u32 at = img::inputTypes + 4u * u32(r);
        const i32 type = geti32(d, at);
        if (type != -1 && type != 0 && type != 1)
            puti32(d, at, -1);
        // The word is read again after the repair, so a 7 becomes -1 and shows as "Unused".
        model->setData(model->index(r, 1), typeText(geti32(d, at)));
    }
    for (int r = 0; r < inputCount; ++r)
        model->setData(model->index(r, 2), zr733_controller->inputDesc[size_t(r)]);
}
