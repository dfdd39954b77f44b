#pragma once
// What the configuration was when it was last kept somewhere: its image as
// last saved, opened, sent to or read from the controller, and what only a
// file keeps (its descriptions, its visual project as a save writes it) as
// last saved or opened. Tells whether the configuration differs from it
// now. GUI thread only.

#include <QByteArray>
#include <QList>
#include <QString>

class zr733_controller_class;

class config_baseline
{
public:
    // After a save or an open: the file keeps the whole configuration.
    void take(const zr733_controller_class& c);
    // After a send or a read: the controller keeps the image alone, and
    // what only a file keeps stays as the last save or open left it.
    void takeImage(const zr733_controller_class& c);
    // False while none was taken: nothing is known that could be lost.
    bool differs(const zr733_controller_class& c) const;
    // The image alone, with the model packed into it as a send would: what
    // a read from the controller replaces. False while none was taken.
    bool imageDiffers(const zr733_controller_class& c) const;

private:
    QByteArray image;
    // Every description, array after array: the descriptions a save writes
    // are the ones not empty, each as it stands.
    QList<QString> descriptions;
    QString visual;
};
