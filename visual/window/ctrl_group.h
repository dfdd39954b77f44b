#pragma once
// A light-control group: fixtures of one channel layout (the same
// functions text) driven together, and the menu entry that opens their
// light control. The window owns them and keeps them in
// v_project::ctrlGroups; the fixtures are not owned. GUI thread.

#include <QList>
#include <QString>

class QAction;
class lightEffect;

class ctrlGroup
{
public:
    QAction* action = nullptr; // owned by the window's menu
    QList<lightEffect*> fixtures;
    QString name;
};
