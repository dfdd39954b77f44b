#pragma once
// A scripted stand-in for every modal thing: records each box and dialog
// (kind, title, text) and answers from a queue, so no test ever blocks.

#include "seams/progress_window.h"
#include "seams/prompt.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QVariant>
#include <QWidget>
#include <functional>

class FakePrompt : public Prompt
{
public:
    struct Shown
    {
        QString kind; // "information", "warning", "critical", "question", "open", "save", "exec", "about", "aboutQt"
        QString title;
        QString text;
        QStringList buttons;
        QPointer<QWidget> parent = nullptr; // boxes and questions: the window they belong to
        // A choice's buttons for Enter and Escape (-1: none).
        int defaultButton = -1;
        int escapeButton = -1;
        // A box's standard buttons and its default.
        QMessageBox::StandardButtons standardButtons = QMessageBox::NoButton;
        QMessageBox::StandardButton standardDefault = QMessageBox::NoButton;
    };

    FakePrompt(); // installs itself (and the recording progress window)
    ~FakePrompt() override; // puts the real prompt back

    // Answers, taken in order. A box takes a QMessageBox::StandardButton (int)
    // or the key "Escape", a choice a button index (or the key "Enter" or
    // "Escape"), each key answered as the box answers it, a file dialog a
    // QString, exec an int result.
    // With the queue empty: a box answers its default (or Ok/Yes), a choice
    // its default, a file dialog "" and exec QDialog::Rejected.
    QQueue<QVariant> answers;
    QList<Shown> shown;
    // The filter list each file dialog offered, in order.
    QStringList filters;
    // The suffix each save dialog was to add, and under which filter, in
    // order. The fake answers with the name scripted, as a dialog that adds
    // no suffix does.
    QList<SaveSuffix> suffixes;
    // The filter the user picks in a file dialog (none when empty).
    QString pickedFilter;
    // When set, a dialog run hands the dialog to this (clicking its buttons,
    // say) and answers with the dialog's own result.
    std::function<void(QDialog*)> onExec;
    // Runs while each box or question is open, before it is answered: what
    // the box's own event loop lets happen meanwhile (timers, queued ticks).
    // A box shown from inside it does not run it again.
    std::function<void(const Shown&)> whileOpen;

    QStringList titles() const;
    QStringList texts() const;
    int count(const QString& kind) const;
    void clear()
    {
        shown.clear();
        filters.clear();
        suffixes.clear();
    }

    QMessageBox::StandardButton box(Kind kind, QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override;
    int choice(Kind kind, QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
        int defaultButton, int escapeButton) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
        QString* selectedFilter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
        QString* selectedFilter, const SaveSuffix& suffix) override;
    int exec(QDialog* dialog) override;
    void about(QWidget* parent, const QString& title, const QString& text) override;
    void aboutQt(QWidget* parent, const QString& title) override;

private:
    void runWhileOpen();
    bool insideWhileOpen = false;
    QString fileDialog(const QString& kind, const QString& caption, const QString& dir, const QString& filter,
        QString* selectedFilter);
};

// The progress window tests see: records what the transfer showed.
class FakeProgressWindow : public ProgressWindow
{
public:
    FakeProgressWindow();
    ~FakeProgressWindow() override;
    void setLabelText(const QString& t) override { label = t; }
    void setRange(int lo, int hi) override
    {
        minimum = lo;
        maximum = hi;
    }
    void setValue(int v) override
    {
        val = v;
        values << v;
        if (betweenBlocks)
            betweenBlocks();
    }
    int value() const override { return val; }
    void show() override
    {
        visible = true;
        ++shows;
    }
    void hide() override
    {
        visible = false;
        if (betweenBlocks)
            betweenBlocks();
    }
    void setWindowIcon(const QString& resource) override { icon = resource; }

    QString label;
    QString icon;
    int minimum = 0, maximum = 100, val = 0, shows = 0;
    bool visible = false;
    QList<int> values;
    // Runs at each value set and as the window goes: what the real window
    // lets happen there (paints, timers, queued calls) while the transfer
    // waits for it.
    std::function<void()> betweenBlocks;

    // The most recently made one, for tests to look at.
    static FakeProgressWindow* last;
};
