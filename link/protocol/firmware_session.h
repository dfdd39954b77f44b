#pragma once
// What the firmware upgrade and the verification share: the start (link,
// file and block checks, all before the controller hears anything), the
// restart into the loader with the transport reopened, the operations' own
// status waits (a failed read is reported, the link stays) and their boxes.
// One per operation call; GUI thread.

#include "upgrade_file.h"

#include <QString>

class zr733_controller_class;

class firmware_session
{
public:
    enum class Wait { Seen, Missed, ReadFailed };

    firmware_session(zr733_controller_class* owner, const QString& title, const QString& fileName);

    // Link, file, header, table and every block checked; false: reported.
    bool start();
    upgrade_file& file() { return upgrade; }
    // The controller shows the factory-default serial: it is in its loader
    // already and is neither restarted into it nor out of it.
    bool factorySerial() const { return factory; }

    // Restart with `kind` (literal) and reopen the transport; false after
    // "Protocol error!" (the link is dropped when it could not be reopened).
    bool restartIntoLoader(int kind);
    // Closes and reopens the transport up to 20 times, 100 ms apart; an
    // attempt counts when it gives the controller's device type, or with
    // `anyResult` when it does not fail.
    bool reopen(bool anyResult);
    // Up to `reads` status reads, 100 ms after each one without `bit`.
    Wait waitStatus(quint32 bit, int reads);
    // Leaves the loader and rebuilds the link once the firmware has started.
    void leaveLoader();

    void message(int kind, const QString& title, const QString& text);
    void fileMessage(int kind, const QString& text) { message(kind, title, text); }
    void linkMessage(int kind, const QString& text);
    const QString& boxTitle() const { return title; }

private:
    void reportFile(upgrade_file::Result result);

    zr733_controller_class* owner;
    QString title;
    upgrade_file upgrade;
    bool factory = false;
};
