#include "widgets/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

QString withoutMnemonic(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

namespace {

int labelRoom(const QLabel* l)
{
    const QString text = l->buddy() ? withoutMnemonic(l->text()) : l->text();
    const int frame = l->width() - l->contentsRect().width();
    return widestLine(l->fontMetrics(), text) + frame + 2 * l->margin() + qMax(l->indent(), 0);
}

int pushButtonRoom(const QPushButton* b)
{
    // The text with the style's margin, inside the frame; not the style's
    // minimum width for buttons with text, which the pages' small buttons
    // were never meant to have.
    QStyle* s = b->style();
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    return widestLine(b->fontMetrics(), withoutMnemonic(b->text())) + icon
        + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
        + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

int comboRoom(const QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect edit = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    int widest = 0;
    for (int i = 0; i < c->count(); ++i) {
        const int icon = c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4;
        widest = qMax(widest, c->fontMetrics().horizontalAdvance(c->itemText(i)) + icon);
    }
    return widest + (c->isEditable() ? 4 : 2) + c->width() - edit.width();
}

// The line edit of a spin box keeps 2 pixels on each side of its text and
// one for the cursor.
constexpr int lineEditMargins = 2 * 2 + 1;

int spinRoom(const QSpinBox* s)
{
    const QLineEdit* edit = s->findChild<QLineEdit*>();
    if (!edit)
        return s->width();
    // Its widest texts stand at the ends of its range.
    const QString lowest = s->specialValueText().isEmpty() ? s->prefix() + QString::number(s->minimum()) + s->suffix()
                                                           : s->specialValueText();
    const QString highest = s->prefix() + QString::number(s->maximum()) + s->suffix();
    const QFontMetrics fm(edit->font());
    const QMargins text = edit->textMargins();
    const QMargins frame = edit->contentsMargins();
    const int line = qMax(fm.horizontalAdvance(lowest), fm.horizontalAdvance(highest)) + lineEditMargins + text.left()
        + text.right() + frame.left() + frame.right();
    // The field the line edit is given at the box's present size, from the
    // style: a box not shown yet has not laid its line edit out.
    QStyleOptionSpinBox opt;
    opt.initFrom(s);
    opt.rect = s->rect();
    opt.buttonSymbols = s->buttonSymbols();
    opt.frame = s->hasFrame();
    opt.subControls
        = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QRect field = s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, s);
    return line + s->width() - field.width();
}

} // namespace

int textRoom(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return labelRoom(l);
    if (const auto* b = qobject_cast<const QPushButton*>(w))
        return pushButtonRoom(b);
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return comboRoom(c);
    if (const auto* s = qobject_cast<const QSpinBox*>(w))
        return spinRoom(s);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->sizeHint().width(); // indicator, spacing and text
    return w->width();
}

int widenToText(QWidget* w)
{
    const int added = textRoom(w) - w->width();
    if (added <= 0)
        return 0;
    w->resize(w->width() + added, w->height());
    return added;
}
