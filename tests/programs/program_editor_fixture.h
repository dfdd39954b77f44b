#pragma once
// A program editor on a page of the main window's size, over the run's
// configuration object (whose transport reaches simulated controllers), with
// scripted prompts and the virtual clock.

#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "tests/link/link_fixture.h"

#include <QTableWidget>
#include <memory>

struct ProgramEditorFixture
{
    LinkFixture link;
    zr733_controller_class* c = link.object();
    QWidget page;
    std::unique_ptr<aprogram_settings_widget> ed;

    ProgramEditorFixture() { page.resize(845, 675); }
    ~ProgramEditorFixture() { ed.reset(); }

    aprogram_settings_widget* build()
    {
        ed = std::make_unique<aprogram_settings_widget>(c, &page);
        return ed.get();
    }
    void choose(int program) { ed->programTable->setCurrentCell(program, 0); }
    // A program of `steps` steps whose scenes count up from `firstScene`.
    void program(int p, int steps, int firstScene = 0)
    {
        c->programList.setStepCount(unsigned(p), steps);
        for (int i = 0; i < steps; ++i)
            c->programList.setScene(p, i, u16(firstScene + i));
    }
    u16 chain(int p) const { return get16(c->confData, img::programChain + 2u * u32(p)); }
    void setChain(int p, u16 code) { put16(c->confData, img::programChain + 2u * u32(p), code); }
    u16 breakFade(int p) const { return get16(c->confData, img::programBreakFade + 2u * u32(p)); }
    void setBreakFade(int p, u16 t) { put16(c->confData, img::programBreakFade + 2u * u32(p), t); }
    void ownDelay(int d, int sequence) { put32(c->confData, img::delayRec(d), (u32(sequence) << 20) | 100u); }
    aprogram_conf_widget* steps() const { return ed->stepTable; }
    QString cell(int row, int column) const { return steps()->model()->index(row, column).data().toString(); }
};
