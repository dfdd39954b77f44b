#pragma once
// A person's click on the check box in a checkable group box's title, and
// the controls of a box that a person could still use.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

// The middle of the box's check box, found by its style as the box itself
// finds it when it is clicked.
inline QPoint groupBoxCheckPoint(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox;
    if (!box->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box).center();
}

inline void clickGroupBoxCheck(QGroupBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, groupBoxCheckPoint(box)); }

// The box's own controls that are enabled, each by its class and text.
inline QStringList enabledControls(const QWidget* box)
{
    QStringList out;
    for (const QWidget* w : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isEnabled())
            continue;
        QString text;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            text = b->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        out << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
    }
    return out;
}
