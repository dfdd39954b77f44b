#pragma once
// A named group of fixtures (the selection is the group "default"). The
// members are not owned; a fixture is a member at most once. GUI thread.

#include <QList>
#include <QString>

class lightEffect;

class efGroup
{
public:
    explicit efGroup(const QString& name = QString());

    // The name under which the project's file keeps the selection; no
    // named group may carry it.
    static QString selectionName() { return QStringLiteral("default"); }

    // Adds the fixture unless it is a member already; returns whether added.
    bool addMember(lightEffect* fixture);
    bool contains(const lightEffect* fixture) const;
    void removeMember(const lightEffect* fixture);

    QString name;
    QList<lightEffect*> members;
};
