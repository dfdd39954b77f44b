#include "dtl_widget.h"

#include "dtl_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>

namespace {
enum Mode { notSet, daytimeOnly, nightOnly, manual };
constexpr u8 endOfDay = 144;
} // namespace

DTL_widget::DTL_widget(QWidget* parent)
    : QWidget(parent)
{
    // The cell's own text must not show through.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    cbMode = new QComboBox(this);
    cbMode->addItems({ tr("Not set"), tr("Daytime only"), tr("Night-time only"), tr("Set manually") });
    cbMode->setGeometry(0, 0, 100, 30);
    cbManual = new QCheckBox(this);
    cbManual->setGeometry(0, 5, 18, 18);
    teStart = new DTL_Box(this);
    teStart->setGeometry(18, 3, 55, 21);
    teStart->setDisplayFormat(QStringLiteral("h:mm"));
    teStart->setValue(0);
    teEnd = new DTL_Box(this);
    teEnd->setGeometry(73, 3, 55, 21);
    teEnd->setDisplayFormat(QStringLiteral("h:mm"));
    teEnd->setValue(endOfDay);
    cbManual->hide();
    teStart->hide();
    teEnd->hide();

    // The keyboard reaches the mode list as soon as the editor opens, and
    // the first time box once the range is shown.
    setFocusProxy(cbMode);
    cbMode->installEventFilter(this);

    connect(cbManual, &QCheckBox::stateChanged, this, &DTL_widget::ability);
    connect(cbMode, &QComboBox::currentIndexChanged, this, &DTL_widget::chgMode);
}

void DTL_widget::resizeEvent(QResizeEvent* event)
{
    // The modes' words are longer in most languages than the list's 100
    // pixels: the list takes the whole cell when the cell is wider.
    cbMode->resize(qMax(100, width()), cbMode->height());
    QWidget::resizeEvent(event);
}

void DTL_widget::chgMode(int index)
{
    if (index != manual)
        return;
    teEnd->show();
    teStart->show();
    cbManual->setChecked(true);
    cbManual->show();
    // A focused child that hides hands the focus on, and past the editor's
    // last child the table takes it as a Tab: it moves to the next cell and
    // commits the editor half-way. The focus stays inside instead.
    setFocusProxy(teStart);
    if (cbMode->hasFocus())
        teStart->setFocus();
    cbMode->hide();
}

void DTL_widget::ability(int state)
{
    if (state == Qt::Checked)
        return;
    cbMode->show();
    setFocusProxy(cbMode);
    if (teStart->hasFocus() || teEnd->hasFocus() || cbManual->hasFocus())
        cbMode->setFocus();
    teEnd->hide();
    teStart->hide();
    cbManual->hide();
    cbMode->setCurrentIndex(notSet);
}

bool DTL_widget::eventFilter(QObject* object, QEvent* event)
{
    // Up and Down step through the modes without taking one: a mode is
    // taken by Enter, Tab or leaving the cell, and at once only when chosen
    // from the open list.
    if (object == cbMode && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
        if (step && !(key->modifiers() & Qt::AltModifier)) {
            cbMode->setCurrentIndex(qBound(0, cbMode->currentIndex() + step, cbMode->count() - 1));
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

void DTL_widget::leaveEvent(QEvent*)
{
    if (teStart->underMouse() || teEnd->underMouse() || cbManual->underMouse())
        return;
    if (cbMode->currentIndex() == manual)
        emit leaved(this);
}

void DTL_widget::loadLimits(u8 dayStart, u8 dayEnd)
{
    if (dayStart <= endOfDay) {
        cbMode->setCurrentIndex(manual);
        cbManual->setChecked(true);
        teStart->setValue(dayStart);
        teEnd->setValue(qMin(dayEnd, endOfDay));
        return;
    }
    cbManual->setChecked(false);
    if (dayStart == 0xFE && dayEnd == 0xFE)
        cbMode->setCurrentIndex(nightOnly);
    else if (dayStart == 0xFE && dayEnd == 0xFF)
        cbMode->setCurrentIndex(daytimeOnly);
    else
        cbMode->setCurrentIndex(notSet);
}

void DTL_widget::limits(u8* dayStart, u8* dayEnd) const
{
    // A time typed but not yet taken (the boxes take it on Enter or when
    // they lose the focus) is what the user sees: it counts.
    if (cbMode->currentIndex() == manual) {
        teStart->interpretText();
        teEnd->interpretText();
    }
    switch (cbMode->currentIndex()) {
    case daytimeOnly:
        *dayStart = 0xFE;
        *dayEnd = 0xFF;
        return;
    case nightOnly:
        *dayStart = 0xFE;
        *dayEnd = 0xFE;
        return;
    case manual:
        *dayStart = cbManual->isChecked() ? teStart->value : 0xFF;
        *dayEnd = teEnd->value;
        return;
    default:
        *dayStart = 0xFF;
        *dayEnd = 0xFF;
    }
}

QString daytimeLimitText(DTL_widget* editor)
{
    switch (editor->cbMode->currentIndex()) {
    case notSet:
        return DTL_widget::tr("Not set");
    case daytimeOnly:
        return DTL_widget::tr("Daytime only");
    case nightOnly:
        return DTL_widget::tr("Night-time only");
    case manual: {
        const QString end = editor->teEnd->value == endOfDay ? QStringLiteral("24:00")
                                                             : editor->teEnd->time().toString(QStringLiteral("h:mm"));
        return DTL_widget::tr("%1 - %2 ").arg(editor->teStart->time().toString(QStringLiteral("h:mm")), end);
    }
    default:
        return QString();
    }
}
