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
    // The item of the library in use that the three boxes choose, or null
    // (no variant chosen, or none of the library in use).
    xml_node* chosenItem() const;
    // The item the fixture gets for a model of the library in use: its own
    // when it is that model, else the project's copy of it, else (not
    // copied yet) `item` itself.
    xml_node* fixtureItem(xml_node* item) const;
    // False (and the user told) when the item would put a channel of the
    // fixture outside DMX channels 1..512.
    bool channelsFit(xml_node* item);
};
