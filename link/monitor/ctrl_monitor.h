#pragma once
// "Controller Monitoring": the box on the Other page from which the user
// opens the live windows on the connected controller (inputs' states, input
// and output DMX values, internal states) and sets their common refresh
// rate. While a window is open the ticker thread paces reload(), which reads
// every open window's data in the GUI thread. Other parts drive the same
// windows through the show slots, stopSh and refreshSh. GUI thread only.

#include "model/image_layout.h"
#include "monitor_flags.h"
#include "pokaz.h"
#include "time_count_class.h"

#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <array>

class QLabel;
class QPushButton;
class QSpinBox;
class QPalette;

class ctrl_monitor : public QGroupBox
{
    Q_OBJECT
public:
    explicit ctrl_monitor(QWidget* parent);
    ~ctrl_monitor() override;

    QPushButton* inputsButton;
    QPushButton* dmxInButton;
    QPushButton* dmxOutButton;
    QPushButton* statesButton;
    QLabel* refreshLabel;
    QSpinBox* refreshSpin;
    timeCount_class ticker;
    u16 shownWindows = 0;
    std::array<i32, 24> inputConfig {};
    QPointer<pokaz> inputsWindow;
    QPointer<pokaz> dmxInWindow;
    QPointer<pokaz> dmxOutWindow;
    QPointer<pokaz> statesWindow;
    QList<QPalette*> valuePalettes;

    void stopSh(u16 flags);
    void refreshSh(u16 flags);
    void setupDmxTable(pokaz* window);
    // Opens the window of `flag` as its show slot does, or closes it when it
    // is open. `opener` is the control the person opened it with, where it
    // is not a menu: it stays in reach beside the window, with the group it
    // sits in.
    void showWindow(u16 flag, const QWidget* opener = nullptr);
    // Shows the window of `flag` where it is open but kept hidden for its
    // levels (the live show's or the transparency's output window); false
    // when it is not open or is shown already.
    bool showHidden(u16 flag);

    // The firmware versions the windows need (as the controller reports
    // them, major << 24 | minor << 16 | build): several windows at once,
    // and the internal states.
    static constexpr u32 severalWindowsFirmware = 0x03000003u; // 3.00.0003
    static constexpr u32 statesFirmware = 0x03000004u; // 3.00.0004

signals:
    void forceRefresh();
    void clrMenu(u16 flags);
    void countTick();
    // An output DMX values window opened and showing: its users (the scene
    // editor's transparency) follow its closed(bool) from here on.
    void dmxOutWindowOpened(pokaz* window);

public slots:
    void changeRefresh(int value);
    void reload();
    void shInputsClicked();
    void shDmxInClicked();
    void shDmxOutClicked();
    void shStatesClicked();
    void stopShInputs();
    void stopShDmxOut();
    void stopShDmxIn();
    void stopShStates();
    void connChange(bool connected);

private:
    bool prepareInputs(pokaz* w);
    bool prepareDmx(pokaz* w, u16 flag);
    void prepareStates(pokaz* w);
    QPointer<pokaz>& windowFor(u16 flag);
    QPushButton* buttonFor(u16 flag);
    bool firmwareAtLeast(u32 version) const;
    bool readDmx(u16 flag);
};
