#pragma once
// The "Coupled Scenes" tab of the scene editor: 15 groups of coupled scenes,
// at most 64 scenes in all, edited straight in the configuration object's
// `sceneGroups`. The scene to add is the scene list's current row.
// GUI thread only.

#include "widgets/lazy_part.h"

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

    // The tab's controls, made lazily (when the tab is first shown or a
    // control is reached), showing the configuration as it is then.
    lazy_part controls{ [this] { makeControls(); }, this };
    lazy_widget<QTableWidget> groupTable{ controls };
    lazy_widget<QTableWidget> memberTable{ controls };
    QTableWidget* sceneList = nullptr; // the scene editor's, not owned
    lazy_widget<QLabel> selectLabel{ controls };
    lazy_widget<QLabel> membersLabel{ controls };
    lazy_widget<QAbstractItemModel> groupModel{ controls };
    lazy_widget<QPushButton> addButton{ controls };
    lazy_widget<QPushButton> removeButton{ controls };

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
    void makeControls();
};
