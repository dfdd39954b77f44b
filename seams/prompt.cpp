#include "prompt.h"

#include "file_dialog_model.h"
#include "window_stacking.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>

namespace {

QMessageBox::Icon iconOf(Prompt::Kind k)
{
    switch (k) {
    case Prompt::Information:
        return QMessageBox::Information;
    case Prompt::Warning:
        return QMessageBox::Warning;
    case Prompt::Critical:
        return QMessageBox::Critical;
    case Prompt::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Brings the keyboard back, once a box is answered, to the window and the
// field it was in when the box came up: window managers choose on their
// own where it goes when a box closes.
class KeyboardReturn
{
public:
    KeyboardReturn()
        : window(QApplication::activeWindow())
        , field(QApplication::focusWidget())
    {
    }
    ~KeyboardReturn() { giveKeyboardBack(window, field); }

private:
    QPointer<QWidget> window;
    QPointer<QWidget> field;
};

// Qt adds its default suffix to a name without a dot before it looks for
// the file to ask about replacing: the dialog's suffix is the save's own,
// set while the save's filter is the one chosen.
void followSuffix(QFileDialog& dialog, const SaveSuffix& suffix)
{
    if (suffix.suffix.isEmpty())
        return;
    const QString under = qtFileFilter(suffix.filter);
    const auto choose = [&dialog, suffix, under](const QString& chosen) {
        dialog.setDefaultSuffix(under.isEmpty() || chosen == under ? suffix.suffix : QString());
    };
    choose(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, choose);
}

// Qt's file dialog over the caption, folder or file and filter given: an
// empty result means cancelled.
QString runFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, bool save, const SaveSuffix& suffix = {})
{
    const KeyboardReturn back;
    QFileDialog dialog(parent, caption, dir, qtFileFilter(filter));
    prepareFileDialog(dialog, save, selectedFilter);
    if (save)
        followSuffix(dialog, suffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

// Real dialogs: QMessageBox and QFileDialog.
class QtPrompt final : public Prompt
{
public:
    QMessageBox::StandardButton box(Kind kind, QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        const KeyboardReturn back;
        QMessageBox mb(iconOf(kind), title, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            mb.setDefaultButton(defaultButton);
        fitMessageBoxTitle(mb);
        return static_cast<QMessageBox::StandardButton>(mb.exec());
    }

    int choice(Kind kind, QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
        int defaultButton, int escapeButton) override
    {
        const KeyboardReturn back;
        QMessageBox mb(iconOf(kind), title, text, QMessageBox::NoButton, parent);
        QList<QPushButton*> made;
        for (const QString& b : buttons)
            made << mb.addButton(b, QMessageBox::ActionRole);
        if (defaultButton >= 0 && defaultButton < made.size())
            mb.setDefaultButton(made[defaultButton]);
        if (escapeButton >= 0 && escapeButton < made.size())
            mb.setEscapeButton(made[escapeButton]);
        fitMessageBoxTitle(mb);
        mb.exec();
        return made.indexOf(static_cast<QPushButton*>(mb.clickedButton()));
    }

    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
        QString* selectedFilter) override
    {
        return runFileDialog(parent, caption, dir, filter, selectedFilter, false);
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
        QString* selectedFilter, const SaveSuffix& suffix) override
    {
        return runFileDialog(parent, caption, dir, filter, selectedFilter, true, suffix);
    }

    int exec(QDialog* dialog) override
    {
        const KeyboardReturn back;
        return dialog->exec();
    }

    // Qt's own about box, made here so that its title is fitted too: the
    // program's icon beside the text, and the OK button the box adds when
    // it is shown without buttons.
    void about(QWidget* parent, const QString& title, const QString& text) override
    {
        const KeyboardReturn back;
        QMessageBox mb(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
        const QIcon icon = mb.windowIcon();
        mb.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
        fitMessageBoxTitle(mb);
        mb.exec();
    }

    void aboutQt(QWidget* parent, const QString& title) override
    {
        const KeyboardReturn back;
        QMessageBox::aboutQt(parent, title);
    }
};

Prompt* installed = nullptr;

} // namespace

QString SaveSuffix::appliedTo(const QString& answer, const QString& chosenFilter) const
{
    const QString ending = QLatin1Char('.') + suffix;
    // The filter as the program writes it, or as Qt's dialog gives it back.
    const bool under = filter.isEmpty() || chosenFilter == filter || chosenFilter == qtFileFilter(filter);
    if (answer.isEmpty() || suffix.isEmpty() || !under || answer.endsWith(ending))
        return answer;
    return answer + ending;
}

Prompt& prompt()
{
    static QtPrompt real;
    return installed ? *installed : real;
}

void setPrompt(Prompt* p) { installed = p; }

void fitMessageBoxTitle(QMessageBox& box)
{
    // Qt sizes the box for its title in this font; title bars draw it in a
    // bold one, GNOME's at 11 points against an application's usual 9.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 5 / 4);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics metrics(font);
    // The window's icon and up to three buttons (minimise, maximise, close)
    // share the bar with the title, each a square of the bar's height, about
    // one and a half lines of its font: six lines in all, the frame's edges
    // and the space about the title included.
    const int needed = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    // Qt works the box's width out from its layout's minimum whenever it
    // lays the box out (at its showing too): a row as wide as the title
    // needs holds it there. Qt still keeps the box within the screen.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(
        new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

QString qtFileFilter(const QString& filter)
{
    // Inside each "(...)" group, ';' separated patterns become blank separated.
    static const QRegularExpression group(QStringLiteral("\\(([^()]*)\\)"));
    QString out;
    qsizetype last = 0;
    auto it = group.globalMatch(filter);
    while (it.hasNext()) {
        const auto m = it.next();
        out += filter.mid(last, m.capturedStart(1) - last);
        QString pats = m.captured(1);
        pats.replace(QLatin1Char(';'), QLatin1Char(' '));
        out += pats.simplified();
        last = m.capturedEnd(1);
    }
    out += filter.mid(last);
    return out;
}
