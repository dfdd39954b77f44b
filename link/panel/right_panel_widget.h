#pragma once
// The operation panel at the right edge of the main window: moves the whole
// configuration between the program, files and the controller, connects and
// restarts the controller, switches its working mode and freezes it, and
// shows the connection, clock, serial number and firmware. It holds no data
// of its own; every button forwards to the configuration object. GUI thread.

#include <QFrame>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class zr733_controller_class;

class right_panel_widget : public QFrame
{
    Q_OBJECT
public:
    right_panel_widget(zr733_controller_class* controller, QWidget* parent);

    // Child widgets, in creation order; the main window and the
    // visualisation reach some of them directly.
    QPushButton* sendConfButton;
    QPushButton* readConfButton;
    QPushButton* saveConfButton;
    QPushButton* readFileButton;
    QPushButton* clearConfButton; // wired by the main window
    QPushButton* connectButton;
    QPushButton* disconnectButton;
    QPushButton* liveButton;
    QPushButton* normalButton;
    QPushButton* freezeButton;
    QPushButton* restartButton;
    QLabel* configurationLabel;
    QLabel* controllerLabel;
    QLabel* clockLabel; // written by the main window's one-second timer
    QLabel* statusCaptionLabel;
    QLabel* statusLabel;
    QLabel* modeCaptionLabel;
    QGroupBox* infoBox;
    QLabel* serialLabel; // written by the main window
    QLabel* firmwareLabel; // written by the main window

    // A panel built while the link is already up (a language change rebuilt
    // the window) shows the controller as the panel that connected it did:
    // the status and its colours, the user's mode and the freeze, without a
    // request that would change the controller. Nothing while disconnected.
    void showLinkState();

signals:
    void normalModeCheck(bool checked);
    void liveModeCheck(bool checked);
    void freezeModeCheck(bool checked);
    void setConnection(bool connection);
    void setWorkingMode(int mode); // 1 normal, 2 live
    // Live mode was switched on: the scene editor should announce its scene.
    void turnOnSceneLive();
    // The send and read buttons were clicked (the panel itself starts the transfer).
    void sendConfClicked();
    void readConfClicked();
    void saveConfToFileClicked(QString fileName, bool oldstyle);
    void readConfFromFileClicked(QString fileName);

public slots:
    void normalModeChecked(bool checked);
    void liveModeChecked(bool checked);
    void freezeModeChecked(bool checked);
    void setConnectionStatus(bool connectionStatus);
    void connectButtonClicked(bool);
    void disconnectButtonClicked(bool);
    void resetButtonClicked(bool);
    void resetButtonClicked();
    void sendConfClick(bool);
    void readConfClick(bool);
    void saveConfToFileClick(bool);
    void saveConfToFileClick();
    void readConfFromFileClick(bool);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildWidgets();
    void fitCaptions();
    static QFont statusFont();
    int visibleRoom(QLabel* l) const;
    void connectWidgets(zr733_controller_class* controller);
    void showError(const QString& text);
    bool linkOpen() const;
    QString dialogStart() const;

    zr733_controller_class* controller;
    bool freezing = false; // a freeze request is under way
};
