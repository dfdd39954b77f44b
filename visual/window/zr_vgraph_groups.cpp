// The visualisation window's groups: the group management dialog, the
// "Select group" submenu, the "Light control by groups" menu built from
// the selection and the named groups, and quick fixture addressing.

#include "visual/window/zr_vgraph_class.h"

#include "seams/prompt.h"
#include "visual/dialogs/modi_grp_class.h"
#include "visual/project/ef_group.h"
#include "visual/project/fixture_model.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/ctrl_group.h"
#include "widgets/typed_text.h"
#include "xml/xml_node.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// Fixtures of one channel layout, in the order met; the layouts in the
// order their first fixture is met.
QList<QList<lightEffect*>> splitByLayout(const QList<lightEffect*>& fixtures)
{
    QList<QList<lightEffect*>> subsets;
    QStringList layouts;
    for (lightEffect* fx : fixtures) {
        const qsizetype at = layouts.indexOf(fx->functions);
        if (at < 0) {
            layouts << fx->functions;
            subsets.append({ fx });
        } else {
            subsets[at].append(fx);
        }
    }
    return subsets;
}

// The number in the item's first "dmx" element's "range", or -1 when the
// fixture has no item, the item no "dmx", the "dmx" no "range" or that no
// number.
int fixtureRange(const lightEffect& fx)
{
    xml_node* dmx = fx.libItem ? fx.libItem->findChild(QStringLiteral("dmx")) : nullptr;
    const QString* range = dmx ? dmx->elementValue(QStringLiteral("range")) : nullptr;
    bool ok = false;
    const int n = range ? range->trimmed().toInt(&ok) : 0;
    return ok ? n : -1;
}

// What the user knows a part of a group by: its fixtures' model and
// numbers ("Par RGB: 3ch (1, 2, 5)"), not the layout's function letters.
QString subsetText(const QList<lightEffect*>& subset)
{
    const lightEffect* first = subset.first();
    QStringList model;
    if (first->libItem)
        for (const char* leaf : { "model", "variant" })
            if (const QString* v = first->libItem->elementValue(QLatin1String(leaf)); v && !v->isEmpty())
                model << *v;
    QStringList numbers;
    for (const lightEffect* fx : subset)
        numbers << QString::number(fx->number);
    return QStringLiteral("%1 (%2)")
        .arg(model.isEmpty() ? first->functions : model.join(QStringLiteral(": ")), numbers.join(QStringLiteral(", ")));
}

} // namespace

void zrVGraph_class::connectGroups()
{
    connect(actGroupManagement, &QAction::triggered, this, qOverload<>(&zrVGraph_class::groupShip));
    connect(actGroupMembership, &QAction::triggered, this, &zrVGraph_class::sglGroupShip);
    connect(menuBar(), &QMenuBar::hovered, this, &zrVGraph_class::makeMenuSelGroup);
    connect(autoAddresses, &QAction::triggered, this, &zrVGraph_class::autoAddress);
}

void zrVGraph_class::groupShip() { groupShip(nullptr); }

void zrVGraph_class::groupShip(lightEffect* fixture)
{
    {
        ModiGrp_class dialog(fixture, this);
        prompt().exec(&dialog);
    }
    // Quietly, as after the fixture dialog: a design-mode edit.
    if (vis_project)
        vis_project->announce();
}

void zrVGraph_class::sglGroupShip()
{
    if (contextFixture)
        groupShip(contextFixture);
}

void zrVGraph_class::makeMenuSelGroup(QAction* action)
{
    if (action != menuSelect->menuAction())
        return;
    menuSelect_group->clear();
    if (!vis_project)
        return;
    for (int i = 0; i < vis_project->groups.size(); ++i) {
        const efGroup* g = vis_project->groups.at(i);
        QAction* entry = menuSelect_group->addAction(shownAsTyped(g ? g->name : QString()));
        entry->setData(i);
        connect(entry, &QAction::triggered, this, &zrVGraph_class::selectGroup);
    }
}

void zrVGraph_class::dropControlGroups()
{
    // The records go with their menu entries, which are this window's.
    if (!vis_project)
        return;
    qDeleteAll(vis_project->ctrlGroups);
    vis_project->ctrlGroups.clear();
}

void zrVGraph_class::buildControlGroups()
{
    if (!vis_project || !vis_project->activeLibrary)
        return;
    struct category
    {
        QString name;
        QList<QList<lightEffect*>> subsets;
    };
    QList<category> categories;
    QList<lightEffect*> selection;
    for (lightEffect* fx : std::as_const(vis_project->fixtures))
        if (fx->selected)
            selection.append(fx);
    categories.append({ tr("selected"), splitByLayout(selection) });
    for (const efGroup* g : std::as_const(vis_project->groups))
        if (g)
            categories.append({ g->name, splitByLayout(g->members) });

    dropControlGroups();
    groupControlMenu->clear();
    // Group names and library models as typed: none of their '&' is a
    // shortcut mark.
    const auto addRecord
        = [this](QMenu* menu, const QString& text, const QString& name, const QList<lightEffect*>& fixtures) {
              auto* record = new ctrlGroup;
              record->action = menu->addAction(shownAsTyped(text));
              record->fixtures = fixtures;
              record->name = name;
              connect(record->action, &QAction::triggered, this, qOverload<>(&zrVGraph_class::controlByGroup));
              vis_project->ctrlGroups.append(record);
          };
    for (const category& c : std::as_const(categories)) {
        if (c.subsets.isEmpty())
            continue;
        if (c.subsets.size() == 1) {
            addRecord(groupControlMenu, c.name, c.name, c.subsets.first());
            continue;
        }
        QMenu* sub = groupControlMenu->addMenu(shownAsTyped(c.name));
        for (const QList<lightEffect*>& subset : c.subsets)
            addRecord(sub, subsetText(subset), c.name, subset);
    }
    groupControlMenu->setTitle(tr("Light control by groups"));
    groupControlMenu->setEnabled(true);
}

void zrVGraph_class::controlByGroup()
{
    if (!vis_project)
        return;
    for (ctrlGroup* record : std::as_const(vis_project->ctrlGroups))
        if (record && record->action == sender()) {
            efGroup group(record->name);
            group.members = record->fixtures;
            controlByGroup(&group);
            return;
        }
}

void zrVGraph_class::autoAddress()
{
    const auto fail = [this] {
        // Not translated.
        prompt().critical(
            this, QStringLiteral("Invalid project!"), QStringLiteral("There are invalid fixture descriptions!"));
    };
    if (!vis_project || vis_project->fixtures.isEmpty())
        return fail();
    const QList<lightEffect*>& fixtures = vis_project->fixtures;
    lightEffect* first = fixtures.first();
    const QString* dmx = first->deviceNode ? first->deviceNode->elementValue(QStringLiteral("dmx")) : nullptr;
    bool ok = false;
    const int d = dmx ? dmx->trimmed().toInt(&ok) : 0;
    const int firstRange = fixtureRange(*first);
    if (!ok || firstRange < 0)
        return fail();
    qint64 next = qint64(d) + firstRange;
    for (qsizetype i = 1; i < fixtures.size(); ++i) {
        lightEffect* fx = fixtures.at(i);
        const int shift = int(next - 1) - fx->firstChannel;
        fx->firstChannel = int(next - 1);
        if (fx->deviceNode)
            fx->deviceNode->setElement(QStringLiteral("dmx"), QString::number(next));
        // The map follows the new address, or the lights would keep taking
        // their colours from the old channels.
        vis_project->moveFixtureChannels(fx, shift);
        const int range = fixtureRange(*fx);
        if (range < 0)
            return fail();
        next += range;
    }
}
