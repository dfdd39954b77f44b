#pragma once
// What the scene editor and the mask editor share: the item list, the slider
// bank, times and description, the channel grid with its tools and the
// copying tab, all parametrised by a scene_mask_kind. Like every editor
// object it is a widget built without a parent and never shown; what it shows
// goes on the page given. The mask editor keeps the scene editor's words
// (sceneList, currentScene, sceneChanged ...) for its own items.
// GUI thread only.

#include "scene_mask_kind.h"
#include "widgets/lazy_part.h"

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
    // Tabs of `sceneTabs`; the scenes' editor adds the fourth.
    enum Tab { tabSingleChannels, tabGroupChannels, tabCopying, tabCoupledScenes };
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

    // The "Groupped Channels" and "Copying" tabs' widgets, made lazily: when
    // the tab is first shown or a widget is reached.
    lazy_part groupTab;
    lazy_part copyTab;
    // The channel grid's 512 check boxes, a lazy part of their own: made
    // when the grid is first shown or a box is reached.
    lazy_part channelBoxes;

    // "Groupped Channels"
    lazy_widget<QTableWidget> channelGrid { groupTab };
    lazy_widget<QLabel> gridItemLabel { groupTab };
    lazy_widget<QGroupBox> selectionBox { groupTab };
    lazy_widget<QRadioButton> selectRadio { groupTab };
    lazy_widget<QRadioButton> deselectRadio { groupTab };
    lazy_widget<QRadioButton> invertRadio { groupTab };
    lazy_widget<QGroupBox> chooseBox { groupTab };
    lazy_widget<guardedSpinBox> rangeStart { groupTab };
    lazy_widget<guardedSpinBox> rangeEnd { groupTab };
    lazy_widget<QLabel> fromLabel { groupTab };
    lazy_widget<QLabel> toLabel { groupTab };
    lazy_widget<QCheckBox> inRangeBox { groupTab };
    lazy_widget<QCheckBox> everyBox { groupTab };
    lazy_widget<QSpinBox> everyStep { groupTab };
    lazy_widget<QPushButton> executeButton { groupTab };
    lazy_widget<QCheckBox> sliderEnableBox { groupTab };
    lazy_widget<QLabel> valuesSettingLabel { groupTab };
    lazy_widget<QLabel> withSliderLabel { groupTab };
    lazy_widget<QCheckBox> copyEnableBox { groupTab };
    lazy_widget<QLabel> copyingLabel { groupTab };
    lazy_widget<QLabel> relocationLabel { groupTab };
    lazy_widget<QSpinBox> groupShift { groupTab };
    lazy_widget<QPushButton> groupCopyButton { groupTab };
    lazy_widget<admx_slider_widget> groupSlider { groupTab };

    // "Copying"
    lazy_widget<QGroupBox> currentCfgBox { copyTab };
    lazy_widget<QLabel> copyFromLabel { copyTab };
    lazy_widget<QSpinBox> copyFrom { copyTab };
    lazy_widget<QLabel> copyToLabel { copyTab };
    lazy_widget<QSpinBox> copyTo { copyTab };
    lazy_widget<QPushButton> copyButton { copyTab };
    lazy_widget<QLineEdit> sourceDescEdit { copyTab };
    lazy_widget<QGroupBox> otherCfgBox { copyTab };
    lazy_widget<QLabel> altFileLabel { copyTab };
    lazy_widget<QLineEdit> altFileEdit { copyTab };
    lazy_widget<QPushButton> altBrowseButton { copyTab };
    lazy_widget<QPushButton> altOpenButton { copyTab };
    lazy_widget<QPushButton> releaseButton { copyTab };
    lazy_widget<QLabel> altCopyFromLabel { copyTab };
    lazy_widget<QSpinBox> altCopyFrom { copyTab };
    lazy_widget<QLabel> altCopyToLabel { copyTab };
    lazy_widget<QSpinBox> altCopyTo { copyTab };
    lazy_widget<QPushButton> altCopyButton { copyTab };
    lazy_widget<QGroupBox> impExpBox { copyTab };
    lazy_widget<QRadioButton> importRadio { copyTab };
    lazy_widget<QRadioButton> exportRadio { copyTab };
    lazy_widget<QLabel> impExpFileLabel { copyTab };
    lazy_widget<QLineEdit> impExpFileEdit { copyTab };
    lazy_widget<QPushButton> impExpBrowseButton { copyTab };
    lazy_widget<QPushButton> impExpChooseButton { copyTab };
    lazy_widget<QLabel> impExpFromLabel { copyTab };
    lazy_widget<QSpinBox> impExpFrom { copyTab };
    lazy_widget<QLabel> impExpToLabel { copyTab };
    lazy_widget<QSpinBox> impExpTo { copyTab };
    lazy_widget<QLabel> relocateLabel { copyTab };
    lazy_widget<QSpinBox> relocateTo { copyTab };
    lazy_widget<QPushButton> migrateButton { copyTab };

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

private:
    // Construction by tab (ascene_mask_editor_build.cpp).
    void buildList(QWidget* page);
    void buildSinglePage();
    void buildGroupPage();
    void buildChannelGrid();
    void makeChannelBoxes();
    void buildCopyPage();
    void connectPage();
    void connectGroupPage();
    // The lazy tabs, each showing what the configuration and the page hold
    // when it is made.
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
    // The records of the last value sheet read; owned here.
    std::unique_ptr<dmx_sheet_reader> sheets;

protected:
    // True while the page is being built: its first load shows the item
    // without playing it on a live controller.
    bool building = false;
};
