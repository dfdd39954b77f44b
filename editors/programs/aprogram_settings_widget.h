#pragma once
// The program editor page: the 512 programs with their steps, recurrences,
// chained event, fade-down time after a break and description. Like every
// editor object it is a widget built without a parent and never shown; what
// it shows goes on the page given. GUI thread only.

#include "widgets/lazy_part.h"

#include <QBrush>
#include <QFont>
#include <QModelIndex>
#include <QPointer>
#include <QTime>
#include <QWidget>
#include <vector>

class MyTimeEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class lazy_rows;
class aprogram_conf_widget;
class aprogram_entry_delegate;
class program_copy;
class guardedSpinBox;
class infTime_class;
class zr733_controller_class;

class aprogram_settings_widget : public QWidget
{
    Q_OBJECT
public:
    // `controller` is not kept: the editor always works on the run's one configuration.
    aprogram_settings_widget(zr733_controller_class* controller, QWidget* page);
    ~aprogram_settings_widget() override;

    // Tabs of `editorTabs`; the entries page stands fourth when it is shown.
    enum Tab { tabSingleSteps, tabGroupSteps, tabCopying, tabEntries };

    // The program list goes with the page when the page is destroyed first.
    QPointer<QTableWidget> programTable;
    // The program list's rows, worked out when shown; owned by the list.
    lazy_rows* programRows = nullptr;
    QLabel* programNumberLabel = nullptr;
    int currentProgram = 0; // 0-based
    int shownStepCount = 0; // steps the page shows; grid cells below it are enabled
    zr733_controller_class* tmpDev = nullptr; // configuration read for copying, or none
    QSpinBox* stepCountBox = nullptr;
    QPushButton* insertStepButton = nullptr;
    QPushButton* deleteStepButton = nullptr;
    QPushButton* copyStepButton = nullptr;
    QPushButton* pasteStepButton = nullptr;
    QPushButton* fillStepsButton = nullptr;
    QTabWidget* editorTabs = nullptr;
    QWidget* singleStepsPage = nullptr;
    QWidget* groupStepsPage = nullptr;
    QWidget* copyingPage = nullptr;
    QWidget* entriesPage = nullptr;

    // "Groupped Steps": one check box per step, the selection tools and the setters.
    QTableWidget* stepGrid = nullptr;
    QRadioButton* selectRadio = nullptr;
    QRadioButton* deselectRadio = nullptr;
    QRadioButton* invertRadio = nullptr;
    QCheckBox* everyBox = nullptr;
    QSpinBox* everyStepBox = nullptr;
    QCheckBox* inRangeBox = nullptr;
    guardedSpinBox* rangeFromBox = nullptr;
    guardedSpinBox* rangeToBox = nullptr;
    QPushButton* executeButton = nullptr;
    QSpinBox* groupSceneBox = nullptr;
    MyTimeEdit* groupRiseEdit = nullptr;
    MyTimeEdit* groupLastEdit = nullptr;
    QCheckBox* groupInfiniteBox = nullptr;
    QPushButton* setSceneButton = nullptr;
    QPushButton* setRiseButton = nullptr;
    QPushButton* setLastButton = nullptr;
    QLabel* groupProgramLabel = nullptr;

    // "Copying"
    QLabel* copyProgramLabel = nullptr;
    QSpinBox* scenePoolBox = nullptr;
    QCheckBox* reverseBox = nullptr;
    QSpinBox* copyFromBox = nullptr;
    QSpinBox* copyToBox = nullptr;
    QPushButton* copyButton = nullptr;
    QCheckBox* noScenesBox = nullptr;
    QLineEdit* fileEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* releaseButton = nullptr;
    QSpinBox* altFromBox = nullptr;
    QSpinBox* altToBox = nullptr;
    QPushButton* altCopyButton = nullptr;

    // Extra entries
    QTableView* entriesView = nullptr;
    QStandardItemModel* entriesModel = nullptr;
    QPushButton* addEntryButton = nullptr;
    QPushButton* removeEntryButton = nullptr;
    QPushButton* removeAllButton = nullptr;

    QSpinBox* recurrencesBox = nullptr;
    QLineEdit* programDescEdit = nullptr;
    QComboBox* chainTypeBox = nullptr;
    QSpinBox* chainNumberBox = nullptr;
    infTime_class* breakFadeEdit = nullptr;
    QLineEdit* sceneDescEdit = nullptr;
    QCheckBox* replaceBox = nullptr;
    QPushButton* editSceneButton = nullptr; // "Edit current scene"
    aprogram_entry_delegate* entryDelegate = nullptr;
    aprogram_conf_widget* stepTable = nullptr; // steps of the current program, one row each
    int programCount = 512; // rows of the program list: 512 less the extra entries

    // Check box of step i on "Groupped Steps".
    QCheckBox* stepBox(int i)
    {
        stepBoxesPart.make();
        return stepBoxes.at(size_t(i));
    }
    // The thousand check boxes of "Groupped Steps", made lazily: when that
    // tab is first shown or a box is first reached.
    lazy_part stepBoxesPart{ [this] { makeStepBoxes(); } };

    // Packs the programs into the image as the point `rollOver()` returns
    // to. False, after the model's own warning, when not every step fitted:
    // the image then cannot stand in for the programs.
    bool packUndoPoint();

    // Shows or hides the extra-entries page as the fourth tab.
    void entriesTabEnable(bool on);

signals:
    // Scene descriptions were changed here.
    void relabelScenes();

public slots:
    // Reloads the shown tab and the program list from the configuration.
    void refresh();
    // Rewrites the program list's texts, cut to the column's width.
    void relabel();
    // Sets the current program's step count; `force` only follows it in the
    // grid's enabled cells, otherwise cells that fall away are unticked.
    void sceneCountChange(int count, bool force);
    void sceneCountChange(int count);
    void programNumberChange(const QModelIndex& current, const QModelIndex& previous);
    void programRunModeChange(int n);
    void disableDescEdition();
    void currentSceneChanged(int scene);
    void sceneRowChange(const QModelIndex& current, const QModelIndex& previous);
    void stepCountChanged(int n);
    void tabChanged(int index);
    void lowLimit_1(int v);
    void lowLimit_2(int v);
    // Returns the programs and extra entries to the image's state.
    void rollOver();
    void clrCfg();
    // Drops the configuration read for copying.
    void destTmpDev();

    // Copying: a range within this configuration, or out of another
    // configuration file (browsed for, read into `tmpDev`).
    void copyPgm();
    void copyAltPgm();
    void browseFile();
    void readFile();

    // Chained event and fade-down time after a break.
    void chainTypeChanged(int index);
    void chainNoChanged();
    void newBreakTime(QTime& time);
    void newBreakTime(QWidget* w);
    void breakTimeOff(int state);

    // Step group tools.
    void selectSome();
    void validStart(int v);
    void validEnd(int v);
    void setStepScene();
    void setRiseTime();
    void setLastTime();

    // Extra entries.
    void addEntry();
    void delEntry();
    void clrEntries();
    void showEntryDesc(const QModelIndex& current, const QModelIndex& previous);
    void showEntryDesc(int program);

private:
    void buildSingleStepsPage();
    void buildGroupStepsPage();
    void makeStepBoxes();
    void buildCopyingPage();
    void buildEntriesPage();
    void refreshSingleSteps();
    void refreshGroupSteps();
    void refreshEntries();
    void refreshProgramTable();
    // On the "Copying" tab the description line names this configuration's
    // source program (the first of "Copy from range:").
    void showCopySource();
    // What the program list shows of program p in the run's configuration:
    // its description (empty for none) and its background.
    static QString programDescription(int p);
    static QBrush programBrush(int p);
    // The grid follows a new step count: cells that come are enabled, cells
    // that fall away unticked and disabled.
    void followStepCount(int count);
    void setRangeMaxima(int count);
    QString elided(const QString& text) const;
    QString currentRowDescription() const;
    // The heading of "Groupped Steps" and "Copying": the current program,
    // counted from 1, in the user's language.
    QString programHeading() const;
    void loadChain();
    void applyChainRange(int kind);
    void storeChain(int kind, int v);
    void loadBreakFade();
    void connectBreakTime();
    void disconnectBreakTime();
    void connectBreakLeave();
    void connectChain();
    void connectStepCountBox();
    // Copying: the first destination (the current program), -1 with none;
    // one copy run with its undo point.
    int copyDestination() const;
    void runCopy(program_copy& copy, int destination);

    QFont dialogFont;
    QFont narrowFont;
    std::vector<QCheckBox*> stepBoxes;
    QMetaObject::Connection stepCountConnection;
    QMetaObject::Connection chainTypeConnection;
    QMetaObject::Connection chainNumberConnection;
    QMetaObject::Connection breakTimeConnection;
    QMetaObject::Connection breakStateConnection;
    QMetaObject::Connection breakLeaveConnection;
    // The image is the undo point only while the last pack held every step.
    bool undoPointSound = true;
};
