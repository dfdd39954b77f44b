#pragma once
// Answers the program's real message boxes as a person does: each box that
// comes up is recorded (title, text, button texts, the default button) and
// gets the next scripted key (Enter, Escape...) or a mouse click on the
// button of the scripted text; with the script used up, Enter. While it
// lives the real prompt is in force, so the boxes are QMessageBox; the
// prompt before it comes back when it goes. A box that the key does not
// close is closed after a while, so a test fails instead of hanging.

#include "seams/prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTimer>
#include <QVariant>
#include <QtTest>

class BoxKeys : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QStringList buttons;
        QString defaultButton;
    };

    // Each entry: an int (a Qt::Key) or a QString (the text of the button clicked).
    explicit BoxKeys(const QList<QVariant>& script)
        : saved(&prompt())
    {
        steps.append(script);
        setPrompt(nullptr);
        connect(&poll, &QTimer::timeout, this, &BoxKeys::look);
        poll.start(5);
    }
    ~BoxKeys() override { setPrompt(saved); }

    QList<Seen> seen;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box == current) {
            // The answer did not close it: close it and let the test fail.
            if (++waited > 200)
                box->done(-1);
            return;
        }
        current = box;
        waited = 0;
        Seen s { box->windowTitle(), box->text(), {}, {} };
        for (QAbstractButton* b : box->buttons())
            s.buttons << b->text();
        if (box->defaultButton())
            s.defaultButton = box->defaultButton()->text();
        seen << s;
        const QVariant step = steps.isEmpty() ? QVariant(int(Qt::Key_Return)) : steps.dequeue();
        if (step.typeId() == QMetaType::QString) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == step.toString()) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            box->done(-1);
        } else {
            QTest::keyClick(box, Qt::Key(step.toInt()));
        }
    }

    QQueue<QVariant> steps;
    Prompt* saved;
    QTimer poll;
    QPointer<QMessageBox> current;
    int waited = 0;
};
