#pragma once
// The active-scenes settings page, the checkable group "Enable active
// scenes": first generated scene, first range event, control channel, fade
// times and the 24 sector spans, written into the image as edited; Apply
// turns them into scenes, events and actions, Compose rebuilds the level
// sets from those scenes, and the visual project gets one group per sector.
// GUI thread only.

#include "editors/settings/as_conf_state.h"
#include "model/image_layout.h"

#include <QGroupBox>
#include <array>
#include <optional>

class MyTimeEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class as_conf_delegate;
class as_edit_widget;

class as_conf_widget : public QGroupBox
{
    Q_OBJECT
public:
    // The sector table's columns: its first and its last channel.
    static constexpr int fromColumn = 1;
    static constexpr int toColumn = 2;

    // Made with its box checked as given; without that, as the image stands
    // now (`stateOf`).
    explicit as_conf_widget(QWidget* parent, std::optional<bool> checked = std::nullopt);
    ~as_conf_widget() override;

    // What a page built now over `image` (none: no configuration) would
    // show beside the image.
    static as_conf_state stateOf(const u8* image);
    // Whether a page over `image` whose box is `checked` lets the level-set
    // editor be used, as compoundEditable() tells for a built page.
    static bool compoundEditable(const u8* image, bool checked);

    // Limits the control channel to the DMX input channels in use; a channel
    // beyond the new limit becomes the highest one allowed.
    void setControlChannelMax(int limit);
    // Only the control channel box's range, quietly: a stored channel beyond
    // it is replaced when the page is next refreshed, as any stored value
    // its box cannot show.
    void limitControlChannel(int limit);

    // A critical box "No enough memory!" on `parent` and true for a negative
    // result; false, and nothing shown, otherwise.
    static bool reportAssociationError(QWidget* parent, int result);

    QSpinBox* sceneSpin = nullptr; // "Starting from scene", 0 "not set"
    QSpinBox* eventSpin = nullptr; // "Starting int. event no.", 1 "not set"
    QSpinBox* controlSpin = nullptr; // "Control channel no.", 0 "not set"
    MyTimeEdit* fadeUpEdit = nullptr;
    MyTimeEdit* fadeDownEdit = nullptr;
    QTableWidget* sectorTable = nullptr;
    as_conf_delegate* delegate = nullptr;
    QPushButton* groupsButton = nullptr; // "Generate groups for visual project"
    QPushButton* composeButton = nullptr; // "Compose compound scenes"
    QPushButton* applyButton = nullptr; // "Apply"
    // The level-set editor whose sector flags and view this page keeps up
    // to date; set by the main window.
    as_edit_widget* editPage = nullptr;

    // The number a bound cell shows (0 for "Not set").
    int shownBound(int row, int column) const;
    // Whether a fade time has been given: stored by an earlier Apply, or
    // edited since. One never given shows "not set" and Apply asks for it.
    bool fadeUpSet() const { return fadeSet[0]; }
    bool fadeDownSet() const { return fadeSet[1]; }

signals:
    // The level-set editor may be used (page checked, all three numbers set) or not.
    void compoundEditEnabled(bool on);
    // The level sets were rebuilt: the page shown shows them.
    void levelSetsComposed();

public slots:
    void refresh(bool ignored);
    void refresh();
    void changeRange();
    void applyActiveScenes();
    void composeCompoundScens();
    void createGroupsForAS();
    void saveScStart(int v);
    void saveEvStart(int v);
    void saveThChnl(int v);
    void configRead();

public:
    // Whether the level-set editor has something to edit: the page is
    // checked and its three numbers are set.
    bool compoundEditable() const;

private:
    // The three numbers as their spin boxes show `image`'s (1-based, 0 or 1 "not set").
    static std::array<int, 3> shownNumbers(const u8* image);
    bool allNumbersSet() const;
    void showFade(int which, u16 stored);
    // Shows the image's fade times: all of them, or (`all` false) only
    // those no longer the ones their edit was loaded from (after a clear or
    // a controller read), so that a time typed but not applied yet stays.
    void showStoredFades(bool all);
    // Apply's question when it would write over material of the user's
    // own; true to go on.
    bool mayOverwrite();
    void build();
    void refreshView(bool normalize);
    void showSectors();
    // The three numbers as their spin boxes show them (1-based, 0 or 1 "not set").
    void storeScene(int v);
    void storeEvent(int v);
    void storeControl(int v);
    bool refreshing = false;
    std::array<bool, 2> fadeSet { false, false };
    std::array<u16, 2> fadeLoadedFrom { 0xFFFF, 0xFFFF }; // the stored tenths each edit was loaded from
};
