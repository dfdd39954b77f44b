#pragma once
// One fixture of the visual project: its number, place on the field, DMX
// address, relocation and what its library model gives it (figure, channel
// functions). The data only; the canvas widgets that draw it (its icon,
// light and selection cross) belong to the visualisation window, which
// keeps them in `light` and `cross`. Owned by the project; GUI thread.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class xml_node;

class lightEffect : public QObject
{
    Q_OBJECT
public:
    lightEffect(int number, int x, int y, QObject* parent = nullptr);
    // Deletes the light and cross widgets when they exist.
    ~lightEffect() override;

    // "Fixture No. N : model: variant: provider ( first - last )", from the
    // fixture's library item and device element as they are now, in the
    // language of the moment. Made when asked for: a project read would
    // otherwise spend more on these texts than on the rest of its fixtures.
    QString describeFixture() const;
    // Writes posX, posY and rotation into the device element's "geometry".
    void storeGeometry();
    // The light's colour from the DMX values the project shows: brightness
    // channels add their colour, filters take light away, dimmers scale the
    // result. Invalid when the model has none of these channels; unchanged
    // while the project shows no values.
    void mixColor();
    void mixColor(const quint8* dmxValues);
    // Water level 0..255 of a fountain from its spring channel, switched off
    // and on again by a spring-switch channel's thresholds (the state kept
    // in `fountainOn`); 0 for other figures and while no values are shown.
    int fountainLevel();
    int fountainLevel(const quint8* dmxValues);
    // The shown value of fixture channel n (from 1): first channel, plus
    // n - 1, plus the channel's relocation; 0 when that lies outside the 512
    // DMX values.
    int channelValue(const quint8* dmxValues, int n) const;
    // Fixture order: by number.
    static bool numberLess(const lightEffect* a, const lightEffect* b) { return a->number < b->number; }

    int number;
    int fnChannel[12]; // fixture channel (from 1, relocated) per function code; -1 none
    int posX;
    int posY;
    int rotation = 0;
    int fountainOn = 1;
    QColor color;
    QString functions = QStringLiteral("-----------");
    // The window's widgets for this fixture (its 21 x 21 icon, a light_class
    // and a sel_cross); owned, deleted with the fixture (guarded: the canvas
    // may go first).
    QPointer<QObject> icon;
    QPointer<QObject> light;
    QPointer<QObject> cross;
    int lightWidth = 10;
    int lightHeight = 10;
    int shape = 0;
    int anchor = 0;
    xml_node* deviceNode = nullptr; // the "device" element in the project description
    xml_node* libItem = nullptr; // the "item" of the project's own library; null = no model
    int firstChannel = -1; // counted from 0
    int channelCount = 0;
    std::vector<int> reloc;
    bool complete = false;
    bool selected = false;
};
