#pragma once
// What the scene editor and the mask editor share: the item list, the slider
// bank, times and description, the channel grid with its tools and the
// copying tab, all parametrised by a scene_mask_kind. Like every editor
// object it is a widget built without a parent and never shown; what it shows
// goes on the page given. The mask editor keeps the scene editor's words
// (sceneList, currentScene, sceneChanged ...) for its own items.
// GUI thread only.

#include "scene_mask_kind.h"
#include "widgets/late_part.h"

#include <QBrush>
#include <QModelIndex>
#include <QTime>
#include <QWidget>

#include <memory>

class MyTimeEdit;
class QAbstractItemModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class admx512_sliders_widget;
class admx_slider_widget;
class dmx_sheet_reader;
class guardedSpinBox;
class lazy_rows;
class zr733_controller_class;

// Number of DMX channels in use, followed by the scene and mask editors.
extern int dmxChannelCount;

class ascene_mask_editor : public QWidget
{
    Q_OBJECT
public:
    ~ascene_mask_editor() override;

    const scene_mask_kind& kind;
    int currentScene = 0; // 0-based current item, the current row of sceneList
    zr733_controller_class* tmpDev = nullptr; // configuration read for copying, or none
    QAbstractItemModel* sceneModel = nullptr;

    // The number of channels this page shows (it follows limitChnls).
    int shownChannels() const { return channelsShown; }
    // The grid's check box of channel c (0-based), or null past the grid.
    QCheckBox* channelBox(int c) const;
    // Records of the last value sheet read for import (none after a switch
    // between import and export).
    int sheetRecordCount() const;

    // Item list and tabs.
    QTableWidget* sceneList = nullptr;
    QTabWidget* sceneTabs = nullptr;
    QWidget* singlePage = nullptr;
    QWidget* groupPage = nullptr;
    QWidget* copyPage = nullptr;

    // "Single Channels"
    admx512_sliders_widget* sliderBank = nullptr;
    QLabel* riseLabel = nullptr;
    QLabel* lastLabel = nullptr;
    QLabel* fallLabel = nullptr;
    MyTimeEdit* riseTimeEdit = nullptr;
    MyTimeEdit* lastTimeEdit = nullptr;
    MyTimeEdit* fallTimeEdit = nullptr;
    QCheckBox* infiniteBox = nullptr;
    QPushButton* clearButton = nullptr;
    QLabel* descLabel = nullptr;
    QLineEdit* descEdit = nullptr;

    // The "Groupped Channels" and "Copying" tabs' widgets are made when
    // first reached: a window being built makes them once it is on screen.
    late_part groupTab { [this] { makeGroupTab(); } };
    late_part copyTab { [this] { makeCopyTab(); } };
    // Makes both tabs' widgets if they are not made; true when it made any.
    bool makeLateTabs();

    // "Groupped Channels"
    late_widget<QTableWidget> channelGrid { groupTab };
    late_widget<QLabel> gridItemLabel { groupTab };
    late_widget<QGroupBox> selectionBox { groupTab };
    late_widget<QRadioButton> selectRadio { groupTab };
    late_widget<QRadioButton> deselectRadio { groupTab };
    late_widget<QRadioButton> invertRadio { groupTab };
    late_widget<QGroupBox> chooseBox { groupTab };
    late_widget<guardedSpinBox> rangeStart { groupTab };
    late_widget<guardedSpinBox> rangeEnd { groupTab };
    late_widget<QLabel> fromLabel { groupTab };
    late_widget<QLabel> toLabel { groupTab };
    late_widget<QCheckBox> inRangeBox { groupTab };
    late_widget<QCheckBox> everyBox { groupTab };
    late_widget<QSpinBox> everyStep { groupTab };
    late_widget<QPushButton> executeButton { groupTab };
    late_widget<QCheckBox> sliderEnableBox { groupTab };
    late_widget<QLabel> valuesSettingLabel { groupTab };
    late_widget<QLabel> withSliderLabel { groupTab };
    late_widget<QCheckBox> copyEnableBox { groupTab };
    late_widget<QLabel> copyingLabel { groupTab };
    late_widget<QLabel> relocationLabel { groupTab };
    late_widget<QSpinBox> groupShift { groupTab };
    late_widget<QPushButton> groupCopyButton { groupTab };
    late_widget<admx_slider_widget> groupSlider { groupTab };

    // "Copying"
    late_widget<QGroupBox> currentCfgBox { copyTab };
    late_widget<QLabel> copyFromLabel { copyTab };
    late_widget<QSpinBox> copyFrom { copyTab };
    late_widget<QLabel> copyToLabel { copyTab };
    late_widget<QSpinBox> copyTo { copyTab };
    late_widget<QPushButton> copyButton { copyTab };
    late_widget<QLineEdit> sourceDescEdit { copyTab };
    late_widget<QGroupBox> otherCfgBox { copyTab };
    late_widget<QLabel> altFileLabel { copyTab };
    late_widget<QLineEdit> altFileEdit { copyTab };
    late_widget<QPushButton> altBrowseButton { copyTab };
    late_widget<QPushButton> altOpenButton { copyTab };
    late_widget<QPushButton> releaseButton { copyTab };
    late_widget<QLabel> altCopyFromLabel { copyTab };
    late_widget<QSpinBox> altCopyFrom { copyTab };
    late_widget<QLabel> altCopyToLabel { copyTab };
    late_widget<QSpinBox> altCopyTo { copyTab };
    late_widget<QPushButton> altCopyButton { copyTab };
    late_widget<QGroupBox> impExpBox { copyTab };
    late_widget<QRadioButton> importRadio { copyTab };
    late_widget<QRadioButton> exportRadio { copyTab };
    late_widget<QLabel> impExpFileLabel { copyTab };
    late_widget<QLineEdit> impExpFileEdit { copyTab };
    late_widget<QPushButton> impExpBrowseButton { copyTab };
    late_widget<QPushButton> impExpChooseButton { copyTab };
    late_widget<QLabel> impExpFromLabel { copyTab };
    late_widget<QSpinBox> impExpFrom { copyTab };
    late_widget<QLabel> impExpToLabel { copyTab };
    late_widget<QSpinBox> impExpTo { copyTab };
    late_widget<QLabel> relocateLabel { copyTab };
    late_widget<QSpinBox> relocateTo { copyTab };
    late_widget<QPushButton> migrateButton { copyTab };

signals:
    // The 0-based current item.
    void sceneChanged(int sc);

public slots:
    // The "Copying" tab's source line: the description of item copyFrom of
    // the configuration being edited (after the tab is shown, a clear or a
    // read).
    void showCopySource();
    void tabChanged(int index);
    void sceneChange(const QModelIndex& current, const QModelIndex& previous);
    void disableDescEdition();
    // Reloads the page from the configuration.
    void refresh();
    // Writes every item description into the list, elided to the column.
    void relabel();
    // The number of DMX channels in use changed: the bank, the grid and
    // the "from" and "to" channel boxes of the selection tools follow.
    void limitChnls(int count);

    // Copying items (ascene_mask_editor_copying.cpp).
    void copyScene();
    void sourceDesc(int value);
    void lowLimit_2(int value);
    void browseFile();
    void readFile();
    void copyAltScene();
    // Drops the configuration read for copying.
    void destTmpDev();
    // Empties the configuration read for copying, keeping the object.
    void clrCfg();

    // DMX value sheets (ascene_mask_editor_sheets.cpp).
    void impOrExport();
    void browseImpExp();
    void chooseFile();
    void migrate();

    // Channel selection and group values (ascene_mask_editor_selection.cpp).
    void validStart(int value);
    void validEnd(int value);
    void selectSome();
    void groupSetValue(int channel, int value);
    void copyEnabled(bool state);
    void sliderEnabled(bool state);
    void copyGroup();
    void clearAllChnls();

private slots:
    void riseTimeChange(QTime time);
    void lastTimeChange(QTime time);
    void fallTimeChange(QTime time);
    void lastTimeInfChange(int state);
    void CheckTimes();

protected:
    ascene_mask_editor(const scene_mask_kind& kind, zr733_controller_class* controller);
    // Builds the page; the subclass calls it from its constructor so that
    // the hooks below reach it.
    void build(QWidget* page);

    // Hooks for what only the scene editor has.
    virtual void addExtraTabs(QWidget*) { }
    virtual void buildDmxInputGroup() { }
    virtual void connectDmxInputGroup() { }
    virtual void refreshExtra() { }
    virtual void showExtraTab(int) { }

    QFont shellFont() const;
    QFont narrowFont() const;
    // The channel grid coming into sight gets its boxes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction by tab (ascene_mask_editor_build.cpp).
    void buildList(QWidget* page);
    void buildSinglePage();
    void buildGroupPage();
    void buildChannelGrid();
    // The grid's check boxes, made when first needed (at once outside a
    // window building its pages).
    void buildChannelBoxes();
    void buildCopyPage();
    void connectPage();
    void connectGroupPage();
    // The late tabs, made with what they would show had they been made
    // with the page.
    void makeGroupTab();
    void makeCopyTab();
    void connectSheets();
    void connectCopying();

    // Copying: items first..last of `source` onto the current item and the
    // ones after it, cut at the last item.
    void copyItems(const zr733_controller_class& source, int first, int last);
    void copyItem(const zr733_controller_class& source, int from, int to);
    void reloadAfterCopy();
    // Value sheets: the export and the import of migrate().
    void exportSheet();
    void importSheet();
    dmx_sheet_reader& sheetReader();
    QString kindText(const char* sceneText, const char* maskText, int n = -1) const;
    // A text both pages show, translated in this page's context. Every such
    // text is listed once per page context in ascene_mask_editor_texts.cpp.
    QString pageText(const char* source) const;
    // The import/export button's caption: a command, where the radio
    // buttons beside it name the direction.
    QString migrateText(bool importing) const;
    static bool sharesText(const char* source);

    // Lists and times (ascene_mask_editor_lists.cpp).
    u8* image() const;
    u16 recordField(int field) const;
    void setRecordField(int field, u16 value);
    QString rowText(int item, bool elided) const;
    // The description of an item of `kind` in the run's configuration, which
    // the list shows (empty for none).
    static QString itemText(const scene_mask_kind& kind, int item);
    // The list background of an item of `kind` in the run's configuration.
    static QBrush itemBrush(const scene_mask_kind& kind, int item);
    void showDescription(QLineEdit* edit, const QString& text);

    // The list's rows, worked out when shown; owned by the list.
    lazy_rows* rows = nullptr;
    int channelsShown = 512;
    bool channelBoxesBuilt = false;
    // What the late tabs are made from: the grid's rows when the page was
    // built, and what changed since.
    bool tabsLate = false;
    int gridRowsAtBuild = 52;
    bool itemLabelPending = false;
    bool copySourcePending = false;
    // The records of the last value sheet read; owned here.
    std::unique_ptr<dmx_sheet_reader> sheets;

protected:
    // True while the page is being built: its first load shows the item
    // without playing it on a live controller.
    bool building = false;
};
