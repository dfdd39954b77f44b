#pragma once
// The remote-control settings page: the 64 buttons of the remote control
// with their key codes and descriptions, and the system address; typed,
// learned through the controller, read from it and sent to it, cleared, and
// kept in .rcu files. Made by the main window's form as its own tab page
// (it holds no tabs). Everything it edits lives in the configuration object.
// GUI thread only.

#include "widgets/lazy_part.h"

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

    // The page's controls, made lazily (by the page's first refresh or when
    // a control is reached), showing the configuration as it is then.
    lazy_part controls{ [this] { makeControls(); }, this };
    lazy_widget<QTableView> table{ controls };
    std::unique_ptr<QStandardItemModel> model; // no Qt parent: kept for the page's life
    lazy_widget<QPushButton> readFileButton{ controls }; // "Read from file"
    lazy_widget<QPushButton> saveFileButton{ controls }; // "Save to file"
    lazy_widget<QPushButton> readDeviceButton{ controls }; // "Read from controller"
    lazy_widget<QPushButton> sendDeviceButton{ controls }; // "Send to controller"
    lazy_widget<QPushButton> clearButton{ controls }; // "Clear settings"
    lazy_widget<QCheckBox> noRcuCheck{ controls }; // "Do not use RCU"
    lazy_widget<QCheckBox> unusedCheck{ controls }; // "Not used"
    lazy_widget<QGroupBox> addressGroup{ controls }; // "System Address"
    lazy_widget<QGroupBox> buttonGroup{ controls }; // "Selected Button"
    lazy_widget<QPushButton> getAddrButton{ controls }; // "Get from RCU"
    lazy_widget<QPushButton> setAddrButton{ controls };
    lazy_widget<QLabel> currentAddrText{ controls }; // "Current system address:"
    lazy_widget<QLabel> addressLabel{ controls };
    lazy_widget<QLabel> descText{ controls }; // "Button description"
    lazy_widget<QSpinBox> addressSpin{ controls };
    lazy_widget<QSpinBox> codeSpin{ controls };
    lazy_widget<QPushButton> getCodeButton{ controls }; // "Get code from RCU"
    lazy_widget<QPushButton> setCodeButton{ controls };
    lazy_widget<QLineEdit> descEdit{ controls };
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
    void makeControls();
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
