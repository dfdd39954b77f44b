#pragma once
// The light control dialog: the control channels of one fixture, or of a
// group of fixtures with the same channel functions, set row by row (or
// red, green and blue at once with the colour chooser) directly in the
// values the visualisation shows: the shown scene of the configuration
// (offline, live design, then also sent live) or the shown active-scene
// level set. Non-modal, deletes itself when closed; kept in the project's
// list of open light-control dialogs. GUI thread only.

#include "ui_ctrlchnls.h"

#include <QDialog>
#include <QList>

class designChnls;
class lightEffect;

class ctrlEffects : public QDialog, public Ui::ctrlChnls
{
    Q_OBJECT
public:
    // One fixture: the title begins "Fixture <number>".
    ctrlEffects(lightEffect* fixture, QWidget* parent);
    // A group of like fixtures: the title begins with `name`.
    ctrlEffects(const QList<lightEffect*>& fixtures, const QString& name, QWidget* parent);
    ~ctrlEffects() override;

    // The row's widget (null past the rows).
    designChnls* row(int r) const;
    int rowCount() const;

    QList<lightEffect*> fixtures; // not owned
    int colorRows[3] = { -1, -1, -1 }; // rows of red, green and blue brightness
    bool noChannels = false;

    // The index of fixture channel `functionCode`'s value among the 512
    // shown values, or -1 when the fixture has no such channel or it lies
    // outside them.
    static int dmxIndex(const lightEffect& fixture, int functionCode);

signals:
    // A value of the shown scene changed (live design only).
    void liveNewValue(int scene, int channel);
    // The scene editor, or the compound scenes editor, should reload: it
    // shows the item and channels changed.
    void sceneRefresh();
    void aSceneRefresh();

public slots:
    void sendValue(int row);
    void fullColorControl();

private:
    void build(const QString& titlePrefix);
    // Writes v into the shown values for one fixture (and the high byte
    // into its partner channel); the indices written, for the editors.
    QList<int> write(const lightEffect& fixture, const designChnls& row, int v);
};
