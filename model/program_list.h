#pragma once
// The program model: the programs that hold steps (in creation order), packed
// into the image's program tables and step records before every save, send
// and clear, and rebuilt from them after every read. A program not in the
// list is empty. GUI thread only.

#include "model/extra_entry.h"
#include "model/program_rec.h"

#include <QCoreApplication>
#include <QList>
#include <QTime>

class zr733_controller_class;

class program_list
{
    Q_DECLARE_TR_FUNCTIONS(program_list)
public:
    static constexpr int maxSteps = 999; // steps one program may store

    program_list() = default;
    ~program_list();
    program_list(const program_list&) = delete;
    program_list& operator=(const program_list&) = delete;

    // Takes ownership.
    void append(program_rec* program);
    // Deletes every program.
    void clear();
    program_rec* find(int p) const;
    int count() const { return int(programs.size()); }
    const QList<program_rec*>& all() const { return programs; }

    int setRecurrences(int p, int n); // -1 when p is absent
    int recurrences(int p) const; // 1 when p is absent
    // Creates p when absent (p above 511 is ignored), then sets its count.
    void setStepCount(unsigned p, int n);
    int stepCount(int p) const; // -1 when p is absent
    // Removes and deletes held step i of p; -1 when there is no such step.
    int removeStep(int p, int i);
    // Inserts a default step at i; a program never counts more than 999
    // steps, the ones cut off are deleted. -1 when p is absent.
    int insertStep(int p, int i);
    program_step* step(int p, int i) const;

    // Setters give -1 when the step is absent, else 0; getters give a zero
    // time, false or -1 then.
    int setRiseTime(int p, int i, const QTime& t);
    int setLastTime(int p, int i, const QTime& t); // also clears infinite
    int setFallTime(int p, int i, const QTime& t);
    QTime riseTime(int p, int i) const;
    QTime lastTime(int p, int i) const;
    QTime fallTime(int p, int i) const;
    int setInfinite(int p, int i); // keeps the stored duration
    bool isInfinite(int p, int i) const;
    // Copy scene, infinite and the three times (never the event) into or out
    // of step i; false when the step is absent.
    bool putStep(int p, int i, const program_step& in);
    bool getStep(int p, int i, program_step& out) const;
    int setEvent(int p, int i, u16 e);
    int event(int p, int i) const;
    int setScene(int p, int i, u16 s);
    int scene(int p, int i) const;

    // Writes the programs and the owner's extra entries into the image's
    // program tables and step records; `programChain` and `programBreakFade`
    // of ordinary programs stay as they are. Returns 0, or -1 when the 8192
    // step records did not hold every step: the user has been warned and the
    // programs that did not fit are stored empty, so that no stale program
    // reaches a file or the controller; callers should not report success.
    // `warn` false leaves the warning out, for a pack that only compares.
    int packPrograms(u8* confData, bool warn = true) const;
    // Rebuilds the programs and the owner's extra entries from an image.
    // Invalid tables are passed over, never read outside the step area.
    void unpackPrograms(const u8* confData);

    zr733_controller_class* owner = nullptr;

private:
    QList<program_rec*> programs;
};
