#pragma once
// The one road from model and windows to anything modal: message boxes,
// questions, file dialogs and modal dialog runs. Tests install a scripted
// fake so that nothing ever blocks. GUI thread only.

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// The extension a save adds to the name typed without it, under one filter
// or under every one. The save dialog adds it as well, so that the dialog's
// own question before replacing a file names the file the save writes.
struct SaveSuffix
{
    QString suffix; // without its dot; empty: none
    QString filter; // the filter it is added under; empty: under every filter

    // The name `answer` with the suffix added when `chosenFilter` is its
    // filter and the name does not end in it (compared case-sensitively,
    // as the files' readers compare it).
    QString appliedTo(const QString& answer, const QString& chosenFilter) const;
};

class Prompt
{
public:
    enum Kind { Information, Warning, Critical, Question };

    virtual ~Prompt() = default;

    // A box with standard buttons; returns the button chosen (Escape or
    // closing gives the box's escape button as QMessageBox does).
    virtual QMessageBox::StandardButton box(Kind kind, QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
        = 0;

    // A box with buttons of our own texts, in the order given. Returns the
    // index of the button chosen, or -1 when the box was closed or left with
    // Escape and no escape button was named. `escapeButton` -1 means none.
    virtual int choice(Kind kind, QWidget* parent, const QString& title, const QString& text,
        const QStringList& buttons, int defaultButton = 0, int escapeButton = -1)
        = 0;

    // File dialogs; an empty result means cancelled. `selectedFilter` (may be
    // null) receives the filter chosen. A save dialog adds `suffix` as its
    // own default suffix while its filter is chosen, and asks before it
    // answers with a file that exists.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
        QString* selectedFilter = nullptr)
        = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
        QString* selectedFilter = nullptr, const SaveSuffix& suffix = {})
        = 0;

    // Runs a modal dialog and returns its result code (QDialog::Accepted...).
    virtual int exec(QDialog* dialog) = 0;

    // The program's about box, and Qt's own about box under a title of ours.
    virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void aboutQt(QWidget* parent, const QString& title) = 0;

    // Convenience wrappers used everywhere.
    void information(QWidget* p, const QString& t, const QString& x) { box(Information, p, t, x); }
    void warning(QWidget* p, const QString& t, const QString& x) { box(Warning, p, t, x); }
    void critical(QWidget* p, const QString& t, const QString& x) { box(Critical, p, t, x); }
};

// The prompt in force: the one installed by setPrompt, else the real one.
Prompt& prompt();
// Installs a prompt (not owned); null goes back to the real one.
void setPrompt(Prompt* p);

// Makes a message box, built with its title, texts, icon and buttons, wide
// enough for a window manager's title bar to show its whole title. Qt leaves
// room for the title in the application's font; title bars draw it bolder,
// often larger, beside the window's icon and up to three buttons. Every box
// the real prompt shows goes through it, just before it is shown.
void fitMessageBoxTitle(QMessageBox& box);

// Turns filters written "Text (*.a;*.b)" into the space-separated pattern
// list Qt's dialogs expect, keeping the visible text as it stands.
QString qtFileFilter(const QString& filter);
