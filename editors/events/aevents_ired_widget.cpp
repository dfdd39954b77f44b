#include "aevents_ired_widget.h"

#include "action_vocabulary.h"
#include "model/zr733_controller_class.h"

#include <QCoreApplication>

namespace {
// The three events of a key: long and short names.
constexpr const char* longNames[3] = {
    QT_TRANSLATE_NOOP("aevents_ired_widget", "pressed"),
    QT_TRANSLATE_NOOP("aevents_ired_widget", "repeated"),
    QT_TRANSLATE_NOOP("aevents_ired_widget", "released"),
};
constexpr const char* shortNames[3] = {
    QT_TRANSLATE_NOOP("aevents_ired_widget", "pres."),
    QT_TRANSLATE_NOOP("aevents_ired_widget", "rept."),
    QT_TRANSLATE_NOOP("aevents_ired_widget", "rlsd."),
};
// The prefixes as whole phrases, for the row of an edited description.
constexpr const char* shortPrefixes[3] = {
    QT_TRANSLATE_NOOP("aevents_ired_widget", "Btn %1 pres. - "),
    QT_TRANSLATE_NOOP("aevents_ired_widget", "Btn %1 rept. - "),
    QT_TRANSLATE_NOOP("aevents_ired_widget", "Btn %1 rlsd. - "),
};

QString text(const char* source) { return QCoreApplication::translate("aevents_ired_widget", source); }
} // namespace

aevents_ired_widget::aevents_ired_widget(QWidget* parent)
    : aevents_page_frame(parent)
{
    build({ evRcu, 3 * img::rcKeyCount, tr("R. C. Buttons"), pane_kind::remote, 520, 170, tr("Button No. 1 pressed") });
}

// The event's own description, else the key's.
QString aevents_ired_widget::shownDescription(int row) const
{
    const QString d = eventDescription(row);
    return d.isEmpty() ? zr733_controller->rcKeyDesc[size_t(row / 3)] : d;
}

// Every row in the short form, with a description or without: a key's
// number, its event's long name and "no description" together are wider
// than the list, in English already.
QString aevents_ired_widget::rowText(int row) const
{
    const QString d = shownDescription(row);
    // The number and name go in before the description, shown as written.
    return tr("Btn %1 %2 - ").arg(row / 3 + 1).arg(text(shortNames[row % 3]))
        + (d.isEmpty() ? tr("no description") : d);
}

QString aevents_ired_widget::editedRowText(int row) const
{
    const QString d = shownDescription(row);
    return text(shortPrefixes[row % 3]).arg(row / 3 + 1) + (d.isEmpty() ? tr("no description") : d);
}

QString aevents_ired_widget::titleText(int row) const
{
    return tr("Button No. %1").arg(row / 3 + 1) + QStringLiteral(" - %1").arg(text(longNames[row % 3]));
}

bool aevents_ired_widget::rowUnusable(int row) const { return zr733_controller->rcKeyCodes[row / 3] > 63; }

QString aevents_ired_widget::descFallback(int row) const
{
    const QString key = zr733_controller->rcKeyDesc[size_t(row / 3)];
    if (key.isEmpty())
        return key;
    return key + QStringLiteral(" : ") + text(shortNames[row % 3]);
}
