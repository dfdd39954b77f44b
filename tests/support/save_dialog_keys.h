#pragma once
// Plays a person at the program's real save dialog: each time Qt's file
// dialog comes up it chooses the scripted filter with the keyboard, types
// the next scripted name into the name field and presses Enter, or, with
// the names used up, leaves it with Escape; each message box that comes up
// (Qt's own question, or one of the program's) is recorded and gets the
// next scripted button, clicked by its text. While it lives the real prompt
// is in force; the prompt before it comes back when it goes. A window that
// stays up after its answer is ended after a while, so a test fails instead
// of hanging.

#include "seams/prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QtTest>

class SaveDialogKeys : public QObject
{
public:
    struct Typed
    {
        QString name;
        int filterDowns = 0; // Down keys in the closed file type box first
    };
    struct Seen
    {
        QString kind; // "dialog", "dialog's box" (Qt's own question) or "box"
        QString title;
        QString text; // a box's text; the name a dialog shows as it comes up
    };

    SaveDialogKeys(const QList<Typed>& names, const QStringList& buttons)
        : saved(&prompt())
    {
        typed.append(names);
        answers.append(buttons);
        setPrompt(nullptr);
        connect(&poll, &QTimer::timeout, this, &SaveDialogKeys::look);
        poll.start(5);
    }
    ~SaveDialogKeys() override { setPrompt(saved); }

    QList<Seen> seen;
    // What is seen, one line each: "dialog", or a box's kind and text.
    QStringList lines() const
    {
        QStringList out;
        for (const Seen& s : seen)
            out << (s.kind == QLatin1String("dialog") ? s.kind : s.kind + QStringLiteral(": ") + s.text);
        return out;
    }

private:
    void look()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        if (window == current) {
            if (++waited > 2000) {
                if (auto* d = qobject_cast<QDialog*>(window))
                    d->done(-1);
            }
            return;
        }
        current = window;
        waited = 0;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            const bool dialogs = qobject_cast<QFileDialog*>(box->parentWidget());
            seen << Seen { dialogs ? QStringLiteral("dialog's box") : QStringLiteral("box"), box->windowTitle(),
                box->text() };
            const QString wanted = answers.isEmpty() ? QString() : answers.dequeue();
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(u'&') == wanted) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            box->done(-1);
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(window);
        if (!dialog)
            return;
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        seen << Seen { QStringLiteral("dialog"), dialog->windowTitle(), field->text() };
        if (typed.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // Typed from outside this poll: a question the dialog asks runs
        // its own loop inside Enter, where the poll has to find it.
        QTimer::singleShot(0, this, [this, t = typed.dequeue(), d = QPointer<QFileDialog>(dialog)] {
            if (d)
                type(d, t);
        });
    }

    void type(QFileDialog* dialog, const Typed& t)
    {
        if (t.filterDowns > 0) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            for (int i = 0; i < t.filterDowns; ++i)
                QTest::keyClick(types, Qt::Key_Down);
        }
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, t.name);
        QTest::keyClick(field, Qt::Key_Return);
        // The dialog stays up when it asks, or when the name did not do:
        // it counts as a new window again once its question is answered.
        if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
            current = nullptr;
    }

    QQueue<Typed> typed;
    QQueue<QString> answers;
    Prompt* saved;
    QTimer poll;
    QPointer<QWidget> current;
    int waited = 0;
};
