#include "prompt.h"

#include "file_dialog_model.h"

#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QMessageBox::Icon iconOf(Prompt::Kind k)
{
    switch (k) {
    case Prompt::Information: return QMessageBox::Information;
    case Prompt::Warning: return QMessageBox::Warning;
    case Prompt::Critical: return QMessageBox::Critical;
    case Prompt::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Qt's file dialog over the caption, folder or file and filter given: an
// empty result means cancelled.
QString runFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                      QString* selectedFilter, bool save)
{
    QFileDialog dialog(parent, caption, dir, qtFileFilter(filter));
    prepareFileDialog(dialog, save, selectedFilter);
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
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox mb(iconOf(kind), title, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            mb.setDefaultButton(defaultButton);
        return static_cast<QMessageBox::StandardButton>(mb.exec());
    }

    int choice(Kind kind, QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
               int defaultButton, int escapeButton) override
    {
        QMessageBox mb(iconOf(kind), title, text, QMessageBox::NoButton, parent);
        QList<QPushButton*> made;
        for (const QString& b : buttons)
            made << mb.addButton(b, QMessageBox::ActionRole);
        if (defaultButton >= 0 && defaultButton < made.size())
            mb.setDefaultButton(made[defaultButton]);
        if (escapeButton >= 0 && escapeButton < made.size())
            mb.setEscapeButton(made[escapeButton]);
        mb.exec();
        return made.indexOf(static_cast<QPushButton*>(mb.clickedButton()));
    }

    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         QString* selectedFilter) override
    {
        return runFileDialog(parent, caption, dir, filter, selectedFilter, false);
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         QString* selectedFilter) override
    {
        return runFileDialog(parent, caption, dir, filter, selectedFilter, true);
    }

    int exec(QDialog* dialog) override { return dialog->exec(); }

    void about(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::about(parent, title, text);
    }

    void aboutQt(QWidget* parent, const QString& title) override { QMessageBox::aboutQt(parent, title); }
};

Prompt* installed = nullptr;

} // namespace

Prompt& prompt()
{
    static QtPrompt real;
    return installed ? *installed : real;
}

void setPrompt(Prompt* p) { installed = p; }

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
