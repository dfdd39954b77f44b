#pragma once
// The fixture dialog: one fixture's label, comment, place, rotation,
// library model (provider, model, variant), power, first DMX channel and
// channel relocation. Nothing reaches the fixture or the project before
// "OK"; then the device element, the project's library, the fixture's
// channels and the channel map are brought up to date. Modal, GUI thread.

#include "ui_dlgfixture.h"

#include <QDialog>

#include <vector>

class lightEffect;
class xml_node;

class ModiFxt_class : public QDialog, public Ui::dlgFixture
{
    Q_OBJECT
public:
    // The fixture is the visualisation window's context fixture; without
    // one the dialog rejects itself as soon as it runs.
    explicit ModiFxt_class(QWidget* parent);
    ~ModiFxt_class() override;

    lightEffect* fixture = nullptr; // not owned
    // Channels of the library item chosen (the relocation table's rows).
    int channelCount = 0;
    // Working copy of the fixture's relocation offsets.
    std::vector<int> reloc;

public slots:
    void modiSave();
    void rotateValue(int value);
    void providerChanged(const QString& provider);
    void modelChanged(int index);
    void relocPossibility(int n);
    void relocPossibility();
    void changeReloc();
    void fstChnl(int first);

private:
    // Chooses in the variant box the entry of the fixture's own item
    // (provider and model already chosen).
    void chooseVariantOf(xml_node* item);
    // The item of the project's or the external library numbered nr, or
    // null; nothing is copied.
    static xml_node* findItem(int nr);
    // False (and the user told) when the chosen item would put a channel of
    // the fixture outside DMX channels 1..512.
    bool channelsFit(int nr);
};
