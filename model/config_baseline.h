#pragma once
// What the configuration was when it was last saved, opened, read from or
// sent to the controller: its image as a save stores it, its descriptions,
// and its visual project as a save writes it. Tells whether the
// configuration differs from it now. GUI thread only.

#include <QByteArray>
#include <QList>
#include <QString>

class zr733_controller_class;

class config_baseline
{
public:
    void take(const zr733_controller_class& c);
    // False while none was taken: nothing is known that could be lost.
    bool differs(const zr733_controller_class& c) const;

private:
    QByteArray image;
    // Every description, array after array: the descriptions a save writes
    // are the ones not empty, each as it stands.
    QList<QString> descriptions;
    QString visual;
};
