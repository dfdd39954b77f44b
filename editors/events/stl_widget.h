#pragma once
// The window that edits an action's state limits: one row per state (A1..I8)
// with its choice and description. "Set" hands the choices to the action
// table's delegate and closes, "Cancel" closes without. GUI thread only.

#include "model/image_layout.h"
#include "ui_stateconds.h"

#include <QWidget>

class setStateClass;

class StL_widget : public QWidget, public Ui::StateConds
{
    Q_OBJECT
public:
    explicit StL_widget(QWidget* parent);

    // The choice of state row r (0..67).
    setStateClass* choice(int row) const;
    // Checks every state's choice from an action's stored limits.
    void loadLimits(u8 stateLimitsA, const u32 words[4]);
    // The limits the checked choices stand for.
    void limits(u8* stateLimitsA, u32 words[4]) const;
    // True while "Set" hands the choices over: the one moment they may be
    // stored.
    bool isSaving() const { return saving; }

signals:
    void abort(QWidget* editor);
    void save(QWidget* editor);

public slots:
    void slotAbort();
    // Saves, then closes.
    void slotSave();
    // Every state ignored; nothing is stored until "Set".
    void clearAll();

protected:
    // Closing the window from its title bar is a "Cancel": nothing unset is
    // stored behind the user's back.
    void closeEvent(QCloseEvent* event) override;

private:
    bool saving = false;
};
