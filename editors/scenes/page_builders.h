#pragma once
// Small helpers that place a widget of the scene and mask pages at its fixed
// rectangle with its text and font, so that construction reads like the
// page's table of widgets.

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSpinBox>

namespace page_build {
template <typename W> inline W* place(W* w, int x, int y, int width, int height)
{
    w->setGeometry(x, y, width, height);
    return w;
}

inline QLabel* label(const QString& text, QWidget* parent, const QRect& r, const QFont* font = nullptr,
    Qt::Alignment align = Qt::Alignment())
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    if (font)
        l->setFont(*font);
    if (align)
        l->setAlignment(align);
    return l;
}

inline QPushButton* button(const QString& text, QWidget* parent, const QRect& r, const QFont& font)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(r);
    b->setFont(font);
    return b;
}

inline QSpinBox* spin(QWidget* parent, const QRect& r, int minimum, int maximum, int value)
{
    auto* s = new QSpinBox(parent);
    s->setGeometry(r);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

constexpr Qt::Alignment rightCentred = Qt::AlignRight | Qt::AlignVCenter;

} // namespace page_build
