/*
 * Answers modal calls at once from a script. A box or choice is first appended to shown, then
 * whileOpen runs, and only then is an answer taken, so the callback can still queue one for the
 * box that is open. File dialogs and exec draw on the same queue without running whileOpen, so a
 * test queues its answers in the order the calls take them. The constructor and destructor switch
 * the prompt and the progress window maker together.
 */
#include "fake_prompt.h"

#include <QDialog>

FakeProgressWindow* FakeProgressWindow::last = nullptr;

FakeProgressWindow::FakeProgressWindow() { last = this; }
FakeProgressWindow::~FakeProgressWindow()
{
    // With two windows alive, destroying the older one must leave last at the newer.
    if (last == this)
        last = nullptr;
}

namespace {
ProgressWindow* makeFakeProgress() { return new FakeProgressWindow; }

// The button QMessageBox gives Escape: the one button of a box with one,
// else its first rejecting button, else No.
QMessageBox::StandardButton escapeOf(QMessageBox::StandardButtons buttons)
{
    // The whole set must equal the single button, so at most one entry matches: Ok alone gives Ok,
    // though it rejects nothing.
    for (QMessageBox::StandardButton b : { QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel,
             QMessageBox::Close, QMessageBox::Abort, QMessageBox::Save, QMessageBox::Discard })
        if (buttons == QMessageBox::StandardButtons(b))
            return b;
    // Order decides here: Yes, No and Cancel together give Cancel, Yes and No give No, and Save
    // with Discard falls through to NoButton.
    for (QMessageBox::StandardButton b :
        { QMessageBox::Cancel, QMessageBox::Close, QMessageBox::Abort, QMessageBox::No })
        if (buttons & b)
            return b;
    return QMessageBox::NoButton;
}

QString kindName(Prompt::Kind k)
{
    switch (k) {
    case Prompt::Information:
        return QStringLiteral("information");
    case Prompt::Warning:
        return QStringLiteral("warning");
    case Prompt::Critical:
        return QStringLiteral("critical");
    case Prompt::Question:
        return QStringLiteral("question");
    }
    return QString();
}
} // namespace

FakePrompt::FakePrompt()
{
    setPrompt(this);
    setProgressWindowMaker(&makeFakeProgress);
}

FakePrompt::~FakePrompt()
{
    setPrompt(nullptr);
    setProgressWindowMaker(nullptr);
}

QStringList FakePrompt::titles() const
{
    QStringList l;
    for (const Shown& s : shown)
        l << s.title;
    return l;
}

QStringList FakePrompt::texts() const
{
    QStringList l;
    for (const Shown& s : shown)
        l << s.text;
    return l;
}

int FakePrompt::count(const QString& kind) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.kind == kind;
    return n;
}

void FakePrompt::runWhileOpen()
{
    if (!whileOpen || insideWhileOpen)
        return;
    insideWhileOpen = true;
    // A copy, because a box shown from whileOpen is appended to shown and may move its elements.
    // Both callers append first, so last() has an element.
    const Shown open = shown.last();
    whileOpen(open);
    insideWhileOpen = false;
}

QMessageBox::StandardButton FakePrompt::box(Kind kind, QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    Shown box { kindName(kind), title, text, {}, parent };
    box.standardButtons = buttons;
    box.standardDefault = defaultButton;
    shown << box;
    runWhileOpen();
    if (!answers.isEmpty()) {
        // A box shown from whileOpen has already taken its answer by now, so nested answers stand
        // before this box's own in the queue.
        const QVariant answer = answers.dequeue();
        if (answer.toString() == QLatin1String("Escape"))
            return escapeOf(buttons);
        return static_cast<QMessageBox::StandardButton>(answer.toInt());
    }
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    // Without a default, Yes and No give Yes, while Save and Cancel give NoButton.
    if (buttons & QMessageBox::Ok)
        return QMessageBox::Ok;
    if (buttons & QMessageBox::Yes)
        return QMessageBox::Yes;
    return QMessageBox::NoButton;
}

int FakePrompt::choice(Kind kind, QWidget* parent, const QString& title, const QString& text,
    const QStringList& buttons, int defaultButton, int escapeButton)
{
    shown << Shown { kindName(kind), title, text, buttons, parent, defaultButton, escapeButton };
    runWhileOpen();
    if (answers.isEmpty())
        return defaultButton;
    const QVariant answer = answers.dequeue();
    if (answer.toString() == QLatin1String("Escape"))
        return escapeButton;
    if (answer.toString() == QLatin1String("Enter"))
        return defaultButton;
    return answer.toInt();
}

QString FakePrompt::openFileName(
    QWidget*, const QString& caption, const QString& dir, const QString& filter, QString* selectedFilter)
{
    return fileDialog(QStringLiteral("open"), caption, dir, filter, selectedFilter);
}

QString FakePrompt::saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, const SaveSuffix& suffix)
{
    suffixes << suffix;
    return fileDialog(QStringLiteral("save"), caption, dir, filter, selectedFilter);
}

QString FakePrompt::fileDialog(
    const QString& kind, const QString& caption, const QString& dir, const QString& filter, QString* selectedFilter)
{
    filters << filter;
    shown << Shown { kind, caption, dir, {} };
    // Written before the answer is looked at, so a dialog that returns an empty name still reports
    // the filter.
    if (selectedFilter && !pickedFilter.isEmpty())
        *selectedFilter = pickedFilter;
    return answers.isEmpty() ? QString() : answers.dequeue().toString();
}

int FakePrompt::exec(QDialog* dialog)
{
    shown << Shown { QStringLiteral("exec"), dialog ? dialog->windowTitle() : QString(), QString(), {} };
    // Taken before onExec runs, so a box raised from inside the dialog gets the entry after this
    // one. With onExec set and a dialog given, this entry is used up but the dialog's own result
    // is returned.
    const int answer = answers.isEmpty() ? int(QDialog::Rejected) : answers.dequeue().toInt();
    if (onExec && dialog) {
        // The test plays the user inside the dialog, which answers itself.
        onExec(dialog);
        return dialog->result();
    }
    return answer;
}

void FakePrompt::about(QWidget*, const QString& title, const QString& text)
{
    shown << Shown { QStringLiteral("about"), title, text, {} };
}

void FakePrompt::aboutQt(QWidget*, const QString& title)
{
    shown << Shown { QStringLiteral("aboutQt"), title, QString(), {} };
}
