#pragma once
// Asks which parts of the configuration to reset: one box per part, "All"
// for everything. "Yes!" turns the ticked boxes into the flag word of
// clearing (model/clear_flags.h) and hands it to the configuration object.
// GUI thread only; built on demand by the main window and run modally.

#include "model/image_layout.h"
#include "ui_clearconf.h"

#include <QDialog>

class QCheckBox;

class clearConf_dialog : public QDialog, public Ui::clearConf
{
    Q_OBJECT
public:
    explicit clearConf_dialog(QWidget* parent);

    // The flags the boxes ticked now stand for (0 when none is ticked).
    u32 flags() const;

signals:
    void clearByFlags(u32 flags);

public slots:
    // Box coupling: "All" ticks and locks the others; "Scenes" takes
    // "Programs" along, "Programs" takes "Chained Events".
    void chgAll(int state);
    void chgScenes(int state);
    void chgProgs(int state);
    // "Yes!": sends the flag word (also 0, which only repacks the model).
    void clearExec();
};
