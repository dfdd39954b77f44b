#pragma once
// The "Coupled Scenes" tab of the scene editor: 15 groups of coupled scenes,
// at most 64 scenes in all, edited straight in the configuration object's
// `sceneGroups`. The scene to add is the scene list's current row.
// GUI thread only.

#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTableWidget;

class ascene_groups_widget : public QWidget
{
    Q_OBJECT
public:
    ascene_groups_widget(QTableWidget* sceneList, QWidget* parent);

    // Makes the tab's controls and shows the configuration in them; true
    // when they were made now. In a window being built they are made only
    // when the tab is first shown or while the window idles; until then
    // the members below but sceneList are null.
    bool buildPage();

    QTableWidget* groupTable = nullptr;
    QTableWidget* memberTable = nullptr;
    QTableWidget* sceneList = nullptr; // the scene editor's, not owned
    QLabel* selectLabel = nullptr;
    QLabel* membersLabel = nullptr;
    QAbstractItemModel* groupModel = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;

public slots:
    // Shows the configuration's groups (nothing to show before the controls
    // are made).
    void refresh();
    void grpChange();
    void addMember();
    void removeMember();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
};
