/*
 * Looks fixtures up by address; addMember refuses null and duplicates. The const_casts only match
 * the list's element type, and the fixture is not changed.
 */
#include "visual/project/ef_group.h"

efGroup::efGroup(const QString& n)
    : name(n)
{
}

bool efGroup::addMember(lightEffect* fixture)
{
    if (!fixture || members.contains(fixture))
        return false;
    members.append(fixture);
    return true;
}

bool efGroup::contains(const lightEffect* fixture) const { return members.contains(const_cast<lightEffect*>(fixture)); }

void efGroup::removeMember(const lightEffect* fixture) { members.removeAll(const_cast<lightEffect*>(fixture)); }
