#pragma once
// The scene choice of the visualisation window: a scene or a program step
// (whose scene is then shown), or, while the window shows active-scene
// level sets, a control range and its set. Built on the stack by the
// window for one modal run; hands the choice over through its signals when
// accepted, nothing when cancelled. GUI thread only.

#include "ui_scnodlg.h"

#include <QDialog>

class scNoDlg : public QDialog, public Ui::scNoDlg
{
    Q_OBJECT
public:
    // `scene` is the item shown now (the visual project's scNo).
    scNoDlg(int scene, QWidget* parent);

    // The variant for level sets (the window in compound mode).
    bool levelSets() const { return activeScenes; }

signals:
    // The chosen item (scene 0..3071 or level set 3072..3103), the 0-based
    // program and step, or -1 for none.
    void setScene(int scene, int program, int step);
    // The chosen range (0..15) and set (0 static, 1 in motion); level-set
    // variant only, always before setScene.
    void setAScene(int range, int set);

public slots:
    // The dialog was accepted (runs after accept()).
    void koniec();
    // The scene (or range) box was changed by the user: the program and
    // step go.
    void sceneChanged(int value);
    // Another program: its steps in the step box, its first step's scene
    // in the scene box.
    void pgmChanged(int program);
    // Another step: its scene in the scene box.
    void stepChanged(int step);

private:
    // Puts a program step's scene into the scene box without that counting
    // as a scene typed by hand.
    void showStepScene(int program, int step);
    void setStepRange(int steps);

    bool activeScenes = false;
};
