#pragma once
// The relocation table of the fixture dialog: each channel of the fixture
// with its description from the library and the DMX channel it uses, to be
// moved one by one. "OK" turns the table back into the fixture dialog's
// first channel and offsets; the fixture itself is changed only when the
// fixture dialog is saved. Modal over the fixture dialog, GUI thread.

#include "ui_chnlrelocator.h"

#include <QDialog>

#include <vector>

class ModiFxt_class;
class lightEffect;

class dmxReloc_class : public QDialog, public Ui::chnlRelocator
{
    Q_OBJECT
public:
    explicit dmxReloc_class(ModiFxt_class* parent);
    ~dmxReloc_class() override;

    // The fixture's channel i + 1 lands on DMX channel dmxChannels[i] (from 1).
    void setDmxChannel(int row, int channel);

    lightEffect* fixture = nullptr; // not owned
    ModiFxt_class* fixtureDialog;
    int channelCount;
    std::vector<int> dmxChannels;

public slots:
    void clearReloc();
    void save();

private:
    void showChannel(int row);
    void showWholeRows();
};
