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

    QTableWidget* groupTable = nullptr;
    QTableWidget* memberTable = nullptr;
    QTableWidget* sceneList = nullptr; // the scene editor's, not owned
    QLabel* selectLabel = nullptr;
    QLabel* membersLabel = nullptr;
    QAbstractItemModel* groupModel = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;

public slots:
    void refresh();
    void grpChange();
    void addMember();
    void removeMember();
};
