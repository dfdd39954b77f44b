#pragma once
// The remote-control settings page: the 64 buttons of the remote control
// with their key codes and descriptions, and the system address; typed,
// learned through the controller, read from it and sent to it, cleared, and
// kept in .rcu files. Made by the main window's form as its own tab page
// (it holds no tabs). Everything it edits lives in the configuration object.
// GUI thread only.

#include <QModelIndex>
#include <QTabWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class zr733_controller_class;

class asettings_ired_tab : public QTabWidget
{
    Q_OBJECT
public:
    explicit asettings_ired_tab(QWidget* parent = nullptr);
    ~asettings_ired_tab() override;

    // Makes the page's controls and shows the configuration in them; true
    // when they were made now. In a window being built the controls below
    // are made only when the page is first shown (its refresh) or while the
    // window idles.
    bool buildPage();

    QTableView* table = nullptr;
    std::unique_ptr<QStandardItemModel> model; // no Qt parent: kept for the page's life
    QPushButton* readFileButton = nullptr; // "Read from file"
    QPushButton* saveFileButton = nullptr; // "Save to file"
    QPushButton* readDeviceButton = nullptr; // "Read from controller"
    QPushButton* sendDeviceButton = nullptr; // "Send to controller"
    QPushButton* clearButton = nullptr; // "Clear settings"
    QCheckBox* noRcuCheck = nullptr; // "Do not use RCU"
    QCheckBox* unusedCheck = nullptr; // "Not used"
    QGroupBox* addressGroup = nullptr; // "System Address"
    QGroupBox* buttonGroup = nullptr; // "Selected Button"
    QPushButton* getAddrButton = nullptr; // "Get from RCU"
    QPushButton* setAddrButton = nullptr;
    QLabel* currentAddrText = nullptr; // "Current system address:"
    QLabel* addressLabel = nullptr;
    QLabel* descText = nullptr; // "Button description"
    QSpinBox* addressSpin = nullptr;
    QSpinBox* codeSpin = nullptr;
    QPushButton* getCodeButton = nullptr; // "Get code from RCU"
    QPushButton* setCodeButton = nullptr;
    QLineEdit* descEdit = nullptr;
    // The last .rcu file written from this page; both file dialogs start there.
    QString lastRcuFile;

    // The code column's text.
    static QString codeText(int code);
    // The description column's text: elided to the column in the table's font.
    QString descriptionCell(const QString& desc) const;

signals:
    // The remote-control events page is usable (a system address is set) or not.
    void rcEventsEnabled(bool on);
    // The key codes were replaced from a file or the controller.
    void keyCodesReloaded();

public slots:
    void buttonChange(QModelIndex current, QModelIndex previous);
    void readRCUcfg();
    void saveRCUcfg();
    void clearRCUcfg();
    void forceAddr();
    void forceCode();
    void getCode();
    void getAddr();
    void useRCState(int state);
    void unusedState(int state);
    void readRCUdev();
    // "Send to controller": the codes and the address go to the controller.
    void writeRCUdev();
    void disableDescEdition();
    // Redraws the table, the address and the description from the configuration.
    void refreshPage();

private:
    void build();
    void connectControls();
    // The current button, or -1 when none is chosen yet.
    int currentButton() const;
    void showDescription(int button);
    // Where both file dialogs start: the folder of the last file written.
    QString dialogStart(bool forSave) const;
    // Asks for a file name; ".rcu" is added under the first filter.
    QString askFileName(bool forSave);
    QString linkName() const;
    // After new codes arrived: the events page first, then its tab, then this page.
    void afterCodesRead();
};
