#include "aevents_tableview_delegate.h"

#include "action_vocabulary.h"
#include "aevents_tableview_widget.h"
#include "dtl_widget.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"
#include "seams/aux_window_place.h"
#include "seams/run_hooks.h"
#include "stl_widget.h"
#include "widgets/text_room.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>

namespace {
using table_t = aevents_tableview_widget;

// Editor properties: the event and the action index it was opened for.
constexpr char boundEvent[] = "zrActionEvent";
constexpr char boundAction[] = "zrActionIndex";

constexpr int manualMode = 3; // "Set manually" in the daytime editor
} // namespace

aevents_tableview_delegate::aevents_tableview_delegate(int kind, QObject* parent)
    : QItemDelegate(parent)
    , paneKind(kind)
    , table(qobject_cast<aevents_tableview_widget*>(parent))
{
}

void aevents_tableview_delegate::setEvent(int e)
{
    if (unsigned(e) < unsigned(evCount))
        event = e;
}

// The table's own mapping, so that an edit, Del and Insert always reach the
// action the row shows.
int aevents_tableview_delegate::actionOfRow(int row) const { return table ? table->actionOfRow(row) : row; }

QWidget* aevents_tableview_delegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = makeEditor(parent, option, index);
    if (!editor)
        return nullptr;
    // The editor belongs to the action it was opened for: whatever the table
    // shows by the time it commits, its value goes there or nowhere.
    editor->setProperty(boundEvent, event);
    editor->setProperty(boundAction, actionOfRow(index.row()));
    auto* self = const_cast<aevents_tableview_delegate*>(this);
    self->openEditor.opened(editor);
    return editor;
}

int aevents_tableview_delegate::actionOfEditor(const QWidget* editor, const QModelIndex& index) const
{
    const QVariant e = editor->property(boundEvent);
    if (!e.isValid())
        return actionOfRow(index.row());
    return e.toInt() == event ? editor->property(boundAction).toInt() : -1;
}

bool aevents_tableview_delegate::eventFilter(QObject* object, QEvent* e)
{
    // The state limits window is a window of its own: it loses the focus
    // and hides with its owner, and neither may store a choice. Only "Set"
    // stores; Escape is "Cancel".
    if (auto* stl = qobject_cast<StL_widget*>(object)) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            emit closeEditor(stl, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
        return false;
    }
    return QItemDelegate::eventFilter(object, e);
}

QWidget* aevents_tableview_delegate::makeEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* self = const_cast<aevents_tableview_delegate*>(this);
    const action_rec* a = zr733_controller->actionTable.action(event, actionOfRow(index.row()));
    if (!a)
        return nullptr;
    const int type = a->type();
    const u16 number = a->number;
    // Active scenes belong to their generator, a sequence's links to the
    // sequences editor.
    if (type == action_type::activeScenes
        || (type == action_type::delay && a->operation() == 0
            && sequenceLink(zr733_controller->confData, event, number)))
        return nullptr;
    self->editedAction = *a;

    switch (index.column()) {
    case table_t::colType: {
        auto* box = new QComboBox(parent);
        for (const vocabulary_item& item : offeredTypes(paneKind, event))
            box->addItem(item.text, item.data);
        return box;
    }
    case table_t::colNumber: {
        if (type == action_type::setStatus) {
            auto* box = new QComboBox(parent);
            for (int s = 0; s < img::stateCount; ++s)
                box->addItem(stateName(s), s + 1);
            box->addItem(tr("All"), 0);
            connect(box, &QComboBox::currentIndexChanged, self,
                [self, box](int i) { emit self->actionNoChgd(box->itemData(i).toInt()); });
            return box;
        }
        const int maximum = numberEditorMaximum(type);
        if (maximum < 0)
            return nullptr;
        auto* spin = new QSpinBox(parent);
        if (maximum == 1 && targetCount(type) == 0) {
            spin->setRange(1, 1);
            spin->setSpecialValueText(QStringLiteral("- -"));
        } else {
            spin->setRange(0, maximum);
            spin->setSpecialValueText(tr("All"));
            if (type == action_type::panelMessage)
                spin->setPrefix(tr("Panel "));
        }
        connect(spin, &QSpinBox::valueChanged, self, &aevents_tableview_delegate::actionNoChgd);
        return spin;
    }
    case table_t::colAction: {
        if (type == action_type::panelMessage) {
            auto* spin = new QSpinBox(parent);
            spin->setRange(0, 255);
            spin->setPrefix(tr("Msg "));
            return spin;
        }
        auto* box = new QComboBox(parent);
        for (const vocabulary_item& item : offeredOperations(type, number & allTargets, paneKind))
            box->addItem(item.text, item.data);
        return box;
    }
    case table_t::colDaytime: {
        if (paneKind == pane_kind::clock)
            return nullptr; // clock events fire at their own times
        auto* editor = new DTL_widget(parent);
        if (table)
            connect(editor, &DTL_widget::leaved, table, &aevents_tableview_widget::stopEditing);
        // A mode is taken as soon as it is chosen; only a manual range stays
        // open for its times.
        connect(editor->cbMode, &QComboBox::activated, self, [self, editor](int mode) {
            if (mode == manualMode)
                return;
            emit self->commitData(editor);
            emit self->closeEditor(editor);
        });
        return editor;
    }
    case table_t::colStates: {
        // A window of its own over the page that holds the table.
        QWidget* host = table ? table->parentWidget() : nullptr;
        if (host && host->parentWidget())
            host = host->parentWidget();
        auto* editor = new StL_widget(host ? host : parent);
        connect(editor, &StL_widget::abort, self, [self](QWidget* w) { emit self->closeEditor(w); });
        connect(editor, &StL_widget::save, self, [self](QWidget* w) { emit self->commitData(w); });
        return editor;
    }
    default:
        return nullptr;
    }
}

void aevents_tableview_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const action_rec* a = zr733_controller->actionTable.action(event, actionOfEditor(editor, index));
    if (!a)
        return;
    const int type = a->type();
    switch (index.column()) {
    case table_t::colType:
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(box->findData(type));
        return;
    case table_t::colNumber:
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // The states carry number + 1; anything else is All, the last item.
            const int k = box->findData(a->number + 1);
            box->setCurrentIndex(k < 0 ? box->count() - 1 : k);
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            if (type == action_type::panelMessage) {
                const int panel = a->number >> 8;
                spin->setValue(panel == allPanels ? 0 : panel);
            } else {
                spin->setValue(a->number & allTargets ? 0 : a->number + 1);
            }
        }
        return;
    case table_t::colAction:
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            spin->setValue(a->number & 0xFF);
        } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
            int operation = a->operation();
            // Scenes and masks show their second "On" as the first.
            if (operation == 1 && (type == action_type::scene || type == action_type::mask))
                operation = 0;
            box->setCurrentIndex(box->findData(operation));
        }
        return;
    case table_t::colDaytime:
        if (auto* dtl = qobject_cast<DTL_widget*>(editor))
            dtl->loadLimits(a->dayStart, a->dayEnd);
        return;
    case table_t::colStates:
        if (auto* stl = qobject_cast<StL_widget*>(editor)) {
            // Loaded once: a refresh of the table while the window is open
            // keeps the choices made in it.
            if (stl->isWindow())
                return;
            // A tool window of the main window: it stays above it while open.
            stl->setWindowFlags(Qt::Tool);
            stl->resize(872, 216);
            QWidget* main = runHooks().dialogParent();
            if (!main && table)
                main = table->window();
            if (main)
                placeAuxWindow(stl, main, AuxPlace::over);
            stl->loadLimits(a->stateLimitsA, a->stateLimits);
        }
        return;
    default:
        return;
    }
}

void aevents_tableview_delegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The state limits window keeps its own place when the table scrolls
    // or resizes.
    if (editor->isWindow())
        return;
    editor->setGeometry(option.rect);
    // An open list or number shows its whole text, past its cell where the
    // cell is narrower.
    widenToText(editor);
}
