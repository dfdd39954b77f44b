/*
 * Keeps the project's element tree, projectDesc, and the objects made from it in step: fixtures,
 * groups and the sorted channel map. readDevices builds the fixtures, which point into the tree,
 * and readGroups then finds members among them by number, so it has to run second. Models come
 * from an external library, which readLibrary loads and refreshFixtLib and readOldProject need,
 * and are copied into the tree's own library, where the fixtures find them. activeLibrary owns
 * nothing: it refers to one of these two libraries or is null. Code that replaces part of the tree
 * must first drop or renew the pointers into it.
 */
#include "visual/project/v_project.h"

#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "visual/project/fixture_model.h"
#include "visual/project/light_effect.h"
#include "xml/text_decoding.h"
#include "xml/xml_doc.h"
#include "xml/xml_reader.h"
#include "xml/xml_report.h"
#include "xml/xml_text_escape.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>

v_project* vis_project = nullptr;

namespace {

QWidget* parentWindow() { return runHooks().dialogParent(); }

// Looks again from the start after a removal, so several children of the same name all go.
void removeChildrenNamed(xml_node* node, const QString& name)
{
    while (xml_node* c = node->findChild(name))
        node->removeChild(c);
}

} // namespace

v_project::v_project()
{
    clearProject();
    projectDesc = new xml_node(0);
    xml_node* field = projectDesc->addChild(QStringLiteral("field"));
    field->setElement(QStringLiteral("height"), QStringLiteral("1000"));
    field->setElement(QStringLiteral("width"), QStringLiteral("1000"));
    // The members repeat the size just written into the "field" element; the two have to agree.
    fieldWidth = 1000;
    fieldHeight = 1000;
}

v_project::~v_project()
{
    // The window goes first, while the fixtures it shows still exist. activeLibrary is not
    // deleted, as it refers either to extLibrary or to a part of projectDesc.
    delete visWindow;
    delete projectDesc;
    projectDesc = nullptr;
    qDeleteAll(fixtures);
    qDeleteAll(groups);
    delete extLibrary;
    delete hierarchy;
}

void v_project::deleteAllFixtures()
{
    // Members and map entries would point at deleted fixtures.
    for (efGroup* g : std::as_const(groups))
        if (g)
            g->members.clear();
    defaultGroup.members.clear();
    chnlMap.clear();
    // A fixture is out of the list before the signal goes out but is deleted after it, so a
    // directly connected slot can still use the pointer and no longer finds it in fixtures.
    while (!fixtures.isEmpty()) {
        lightEffect* fx = fixtures.takeFirst();
        emit fixtureRemoved(fx);
        delete fx;
    }
}

void v_project::deleteAllGroups()
{
    while (!groups.isEmpty())
        delete groups.takeFirst();
}

void v_project::clearProject()
{
    // Fixtures go before the tree's "devices", because their deviceNode points into it. The tree
    // keeps its "library", and the external library stays loaded.
    deleteAllFixtures();
    deleteAllGroups();
    chnlMap.clear();
    defaultGroup.members.clear();
    if (projectDesc) {
        removeChildrenNamed(projectDesc, QStringLiteral("devices"));
        removeChildrenNamed(projectDesc, QStringLiteral("groups"));
        keepField(nullptr);
    }
    emit projectCleared();
}

void v_project::deleteFixture(lightEffect* fixture)
{
    // A pointer the project does not hold is left alone, which also makes a second call for the
    // same fixture harmless: contains() compares addresses and does not read the object.
    if (!fixtures.contains(fixture))
        return;
    // Listeners are told while the fixture is still complete and in the list. After that each
    // place that refers to it is emptied before the delete: groups, selection and channel map. Its
    // device element in the tree is not touched here.
    emit fixtureRemoved(fixture);
    fixtures.removeAll(fixture);
    for (efGroup* g : std::as_const(groups))
        if (g)
            g->removeMember(fixture);
    defaultGroup.removeMember(fixture);
    chnlMap.removeIf([fixture](const chnlMapEntry& e) { return e.fixture == fixture; });
    delete fixture;
}

// Moves the map entries alone: a shift of 5 takes entries on channels 10 and 11 to 15 and 16. The
// fixture's firstChannel and its device element are the caller's to change. Sorting again restores
// the order of the map, which the shift may have broken.
void v_project::moveFixtureChannels(const lightEffect* fixture, int shift)
{
    for (chnlMapEntry& e : chnlMap)
        if (e.fixture == fixture)
            e.channel += shift;
    sortChnlMap();
}

bool v_project::isComplete() const
{
    // all_of is true for an empty list, so the first test is what makes a project without fixtures
    // incomplete.
    return !fixtures.isEmpty()
        && std::all_of(fixtures.cbegin(), fixtures.cend(), [](const lightEffect* fx) { return fx->complete; });
}

bool v_project::checkComplete()
{
    const bool result = isComplete();
    // An empty project gives false without a box, since there is no fixture to complain about. The
    // signal goes out in either case, after the user has closed the box.
    if (!result && !fixtures.isEmpty())
        prompt().box(Prompt::Warning, parentWindow(), tr("Incomplete fixture(s) found!"),
            tr("All fixtures should be completely defined\nbefore entering visualisation mode!"));
    emit validated(result);
    return result;
}

void v_project::announce() { emit validated(isComplete()); }

// The sort is stable, so fixtures that share a number keep their order; readGroups takes the first
// of them.
void v_project::sortFixtures() { std::stable_sort(fixtures.begin(), fixtures.end(), lightEffect::numberLess); }

void v_project::sortChnlMap() { std::stable_sort(chnlMap.begin(), chnlMap.end(), chnlMapLess); }

// Walks the sorted numbers and stops at the first gap: with fixtures 1, 2 and 4 the candidate
// becomes 2, then 3, and 4 lies above it, so 3 is returned. Without a gap the result is one past
// the highest number, and for an empty project it is 1. The fixtures stay sorted afterwards.
int v_project::firstFreeNumber()
{
    sortFixtures();
    int candidate = 1;
    for (const lightEffect* fx : std::as_const(fixtures)) {
        if (fx->number > candidate)
            return candidate;
        candidate = fx->number + 1;
    }
    return candidate;
}

// Builds a tree of providers, under them their models, and under a model one leaf per variant
// whose value is the item's number. An item without provider or model is reported and left out.
// The result stays null when there is no active library or nothing in it could be listed, so users
// of hierarchy must expect null.
void v_project::buildHierarchy()
{
    delete hierarchy;
    hierarchy = nullptr;
    if (!activeLibrary)
        return;
    auto tree = std::make_unique<xml_node>(0);
    tree->name = QStringLiteral("Hierarchy");
    for (const auto& item : activeLibrary->children) {
        if (item->name != QLatin1String("item"))
            continue;
        const QString* provider = item->elementValue(QStringLiteral("provider"));
        const QString* model = item->elementValue(QStringLiteral("model"));
        const QString* nr = item->attribute(QStringLiteral("nr"));
        const QString number = nr ? *nr : QString();
        if (!provider || !model) {
            prompt().box(Prompt::Warning, parentWindow(), tr("Incomplete data!"), tr("Check item \"%1\"!").arg(number));
            continue;
        }
        xml_node* p = tree->findChild(*provider);
        if (!p)
            p = tree->addChild(*provider);
        xml_node* m = p->findChild(*model);
        if (!m)
            m = p->addChild(*model);
        m->setElement(variantKey(*item), number);
    }
    if (!tree->children.empty())
        hierarchy = tree.release();
}

// Adds the fixtures that lie wholly within first..last, counted from 0 like firstChannel. For the
// range 0..15 a fixture at 12 with 4 channels ends at 15 and joins; with 6 channels it ends at 17
// and is reported instead. Fixtures outside the range or without channels are passed over
// silently.
int v_project::addRangeGroup(efGroup* group, int first, int last)
{
    if (!group)
        return 0;
    int count = 0;
    for (lightEffect* fx : std::as_const(fixtures)) {
        if (fx->channelCount <= 0)
            continue;
        const int lo = fx->firstChannel;
        const int hi = fx->firstChannel + fx->channelCount - 1;
        if (hi < first || lo > last)
            continue;
        if (lo >= first && hi <= last) {
            if (group->addMember(fx))
                ++count;
            continue;
        }
        prompt().box(Prompt::Information, parentWindow(), tr("Range boundary violation!"),
            tr("Fixture %1 violates range of group %2!").arg(fx->number).arg(group->name));
    }
    // The project takes ownership of the group here, and just when something was added. A new
    // group that got no member still belongs to the caller.
    if (count > 0 && !groups.contains(group))
        groups.append(group);
    return count;
}

void v_project::removeRangeGroups()
{
    const QString mark = tr("Range_");
    int removed = 0;
    // Runs backwards so that removing a group does not shift the ones still to be looked at. A
    // group is recognised by its name alone: the translated mark may stand anywhere in it.
    for (qsizetype i = groups.size() - 1; i >= 0; --i) {
        efGroup* g = groups.at(i);
        if (g && g->name.contains(mark)) {
            groups.removeAt(i);
            delete g;
            ++removed;
        }
    }
    if (removed > 0)
        prompt().box(Prompt::Information, parentWindow(), tr("Removing groups by ranges"),
            tr("Removed %1 groups generated by active scenes!").arg(removed));
}

void v_project::readDevices()
{
    if (!projectDesc)
        return;
    // This also empties the groups and the selection, so readGroups has to follow for members to
    // come back. It happens before the check for "devices": a project without them ends up with no
    // fixtures.
    deleteAllFixtures();
    xml_node* library = projectLibrary();
    xml_node* devices = projectDesc->findChild(QStringLiteral("devices"));
    if (!devices)
        return;
    for (const auto& device : devices->children) {
        if (device->name != QLatin1String("device"))
            continue;
        const QString* nr = device->attribute(QStringLiteral("nr"));
        if (!nr)
            continue;
        // -1 stands for a missing coordinate and makes the fixture incomplete below, as does a
        // negative one in the file.
        int x = -1;
        int y = -1;
        int rotation = 0;
        if (xml_node* geometry = device->findChild(QStringLiteral("geometry"))) {
            if (const QString* v = geometry->elementValue(QStringLiteral("x")))
                x = fixtureNumber(v);
            if (const QString* v = geometry->elementValue(QStringLiteral("y")))
                y = fixtureNumber(v);
            if (const QString* v = geometry->elementValue(QStringLiteral("rotate")))
                rotation = fixtureNumber(v);
        }
        auto* fx = new lightEffect(fixtureNumber(nr), x, y);
        fx->rotation = rotation;
        fx->complete = x >= 0 && y >= 0;
        fx->deviceNode = device.get();
        if (const QString* dmx = device->elementValue(QStringLiteral("dmx"))) {
            // The file counts addresses from 1 and firstChannel from 0, so "1" becomes 0 and "512"
            // becomes 511. The bounds keep later sums with channel numbers and offsets from
            // overflowing.
            fx->firstChannel = qBound(-fixtureNumberBound, fixtureNumber(dmx) - 1, fixtureNumberBound);
        } else {
            fx->firstChannel = 0;
            fx->complete = false;
        }
        if (const QString* item = device->elementValue(QStringLiteral("library")))
            fx->libItem
                = library ? library->findChildByAttr(QStringLiteral("item"), QStringLiteral("nr"), *item) : nullptr;
        // deriveFixtureModel needs libItem to be set. It must also come after complete has got its
        // value, because it can turn a fixture incomplete and a later assignment would undo that.
        if (!fx->libItem)
            fx->complete = false;
        else
            deriveFixtureModel(fx, chnlMap);
        fixtures.append(fx);
    }
    sortFixtures();
    // The entries were appended fixture by fixture in document order, so the map is not in order
    // until now.
    sortChnlMap();
}

// Each fixture takes its figure, channels, functions, map entries and
// description from its item as it is now, as reading the devices would.
void v_project::rederiveFixtures()
{
    // The whole map is made anew, as deriveFixtureModel appends and old entries would stay beside
    // the new ones. The fixture objects themselves remain, and with them the groups, the selection
    // and their positions.
    chnlMap.clear();
    for (lightEffect* fx : std::as_const(fixtures)) {
        // The same conditions as in readDevices: a place on the field, an address and a model.
        // They are set afresh so that a fixture whose model was missing can become complete again.
        fx->complete = fx->posX >= 0 && fx->posY >= 0 && fx->deviceNode
            && fx->deviceNode->elementValue(QStringLiteral("dmx")) && fx->libItem;
        if (fx->libItem)
            deriveFixtureModel(fx, chnlMap);
    }
    sortChnlMap();
    emit fixturesRederived();
}

// Needs the fixtures to be read already: members are named by number and looked up in the list,
// and numbers without a fixture are dropped. The group with the selection's name does not join
// groups; it becomes defaultGroup, from which the selected flags are set at the end.
void v_project::readGroups()
{
    deleteAllGroups();
    defaultGroup.members.clear();
    xml_node* groupsNode = projectDesc ? projectDesc->findChild(QStringLiteral("groups")) : nullptr;
    if (groupsNode) {
        for (const auto& element : groupsNode->children) {
            if (element->name != QLatin1String("group"))
                continue;
            const QString* nameAttr = element->attribute(QStringLiteral("name"));
            // Names are written escaped, so quotes and '<' '>' survive.
            auto* g = new efGroup(nameAttr ? *nameAttr : QStringLiteral("no_name_%1").arg(1));
            for (const auto& leaf : element->elements) {
                const QString* nr = leaf->attribute(QStringLiteral("nr"));
                if (!nr)
                    continue;
                const int number = fixtureNumber(nr);
                for (lightEffect* fx : std::as_const(fixtures))
                    if (fx->number == number) {
                        g->addMember(fx);
                        break;
                    }
            }
            if (g->name == efGroup::selectionName()) {
                defaultGroup.name = g->name;
                defaultGroup.members = g->members;
                // The members list has been copied, so the temporary group can go; its fixtures
                // belong to the project.
                delete g;
            } else {
                groups.append(g);
            }
        }
        // A named group without members is written as an opening and a
        // closing line only, which reads back as a leaf: keep it as an empty
        // group rather than losing it on every save and load.
        for (const auto& leaf : groupsNode->elements) {
            const QString* nameAttr
                = leaf->name == QLatin1String("group") ? leaf->attribute(QStringLiteral("name")) : nullptr;
            if (!nameAttr)
                continue;
            const QString name = *nameAttr;
            if (name == efGroup::selectionName())
                defaultGroup.members.clear();
            else
                groups.append(new efGroup(name));
        }
    }
    for (lightEffect* fx : std::as_const(fixtures))
        fx->selected = defaultGroup.contains(fx);
}

// The selection comes first and is written even when empty. It is taken from the fixtures'
// selected flags rather than from defaultGroup, so a change of selection needs to set just the
// flags to be saved. Members are written by fixture number, as readGroups expects.
QString v_project::writeGroups() const
{
    QString out = QStringLiteral(" <groups>\n");
    const auto writeGroup = [&out](const QString& name, const QList<lightEffect*>& members) {
        out += QStringLiteral("  <group name=\"%1\">\n").arg(escapeAttributeText(name));
        for (const lightEffect* fx : members)
            out += QStringLiteral("   <dev nr=\"%1\"></dev>\n").arg(fx->number);
        out += QStringLiteral("  </group>\n");
    };
    QList<lightEffect*> selection;
    for (lightEffect* fx : fixtures)
        if (fx->selected)
            selection.append(fx);
    writeGroup(efGroup::selectionName(), selection);
    for (const efGroup* g : groups)
        if (g)
            writeGroup(g->name, g->members);
    out += QStringLiteral(" </groups>\n");
    return out;
}

xml_node* v_project::projectLibrary() const
{
    return projectDesc ? projectDesc->findChild(QStringLiteral("library")) : nullptr;
}

namespace {

const QString itemName = QStringLiteral("item");
const QString nrName = QStringLiteral("nr");

// The library's item numbered nr when it is `item`'s model, else its first
// item of that model.
xml_node* itemOfModel(const xml_node& library, const xml_node& item, const QString* nr)
{
    xml_node* first = nullptr;
    for (const auto& own : library.children) {
        const QString* ownNr = own->attribute(nrName);
        // An item without a number is one no device can name.
        if (own->name != itemName || !ownNr || !sameModel(item, *own))
            continue;
        // A match in number as well ends the search at once; otherwise it runs to the end, since
        // the item with that number may come after the first of the model. Numbers are compared as
        // text, so "07" is not "7".
        if (nr && *ownNr == *nr)
            return own.get();
        if (!first)
            first = own.get();
    }
    return first;
}

// Compares addresses, not contents: an equal item of another library does not count.
bool holds(const xml_node& library, const xml_node* item)
{
    return std::any_of(
        library.children.cbegin(), library.children.cend(), [item](const auto& own) { return own.get() == item; });
}

} // namespace

// The active library's item under these names. When several items share them, the one numbered nr
// is preferred and the first is the fallback; null means that none is listed. The item belongs to
// the library and is gone once that is replaced.
xml_node* v_project::listedItem(
    const QString& provider, const QString& model, const QString& variant, const QString& nr) const
{
    if (!activeLibrary)
        return nullptr;
    xml_node* first = nullptr;
    for (const auto& item : activeLibrary->children) {
        const QString* itemNr = item->attribute(nrName);
        if (item->name != itemName || !itemNr || !isModel(*item, provider, model, variant))
            continue;
        if (*itemNr == nr)
            return item.get();
        if (!first)
            first = item.get();
    }
    return first;
}

xml_node* v_project::projectItemFor(const xml_node* item) const
{
    xml_node* library = projectLibrary();
    if (!item || !library)
        return nullptr;
    // An item of the project's own library stands for itself, even if another there has the same
    // names. The cast is sound because the library reached here is not const. An item from
    // elsewhere is matched by its model's names, as its number may mean another model here.
    if (holds(*library, item))
        return const_cast<xml_node*>(item);
    return itemOfModel(*library, *item, item->attribute(nrName));
}

// Gives the project's own copy of a model, making it on first use, so asking twice for one model
// adds one item. The result is owned by the tree.
xml_node* v_project::takeIntoProject(const xml_node* item)
{
    if (!item || !projectDesc)
        return nullptr;
    if (xml_node* own = projectItemFor(item))
        return own;
    xml_node* library = projectLibrary();
    if (!library)
        library = projectDesc->addChild(QStringLiteral("library"));
    // A device names its model by number: the copy takes no number that an
    // item of the project (another model) or a device (whose model may be
    // missing) already uses, or that device would show another model after
    // the next read.
    QSet<QString> used;
    for (const auto& own : library->children)
        if (const QString* nr = own->attribute(nrName))
            used.insert(*nr);
    if (xml_node* devices = projectDesc->findChild(QStringLiteral("devices")))
        for (const auto& device : devices->children)
            if (const QString* nr = device->elementValue(QStringLiteral("library")))
                used.insert(*nr);
    const QString* own = item->attribute(nrName);
    // The item keeps its number when that is above 0 and free. Otherwise the lowest free one from
    // 1 is taken: with 1 and 7 in use, an item numbered 7 tries 1 and gets 2.
    QString nr = own && fixtureNumber(own) > 0 ? *own : QString();
    for (int n = 1; nr.isEmpty() || used.contains(nr); ++n)
        nr = QString::number(n);
    xml_node* copy = library->addChildCopy(*item);
    copy->setAttribute(nrName, nr);
    return copy;
}

namespace {

// A library or old-style project file has no bound of its own, but the
// largest anyone keeps is far below this: a thousand models of 32 channels,
// each channel described in seven languages, come to about 15 MB. Reading a
// file past it would only keep the user waiting (and cost memory many times
// its size).
constexpr qint64 maxDocumentBytes = 32 << 20;

// A library or old-style project file: null when it cannot be opened, is
// too large, or is damaged (a syntax fault, cut short, text after its end);
// the user has been told which. Half a library or project is never used:
// it would take the place of the whole one in use.
std::unique_ptr<xml_doc> readTextDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        prompt().critical(
            parentWindow(), v_project::tr("File error"), v_project::tr("Cannot open file \"%1\"!").arg(path));
        return nullptr;
    }
    QString text;
    if (!readDecodedText(file, maxDocumentBytes, &text)) {
        reportOversizedFile(path, maxDocumentBytes, parentWindow());
        return nullptr;
    }
    QTextStream in(&text, QIODevice::ReadOnly);
    const QString firstLine = in.readLine();
    std::unique_ptr<xml_doc> doc;
    // Text that does not begin like XML is not parsed. An empty document takes its place, in which
    // contentsHolds finds nothing. The first line has already been taken from the stream, so the
    // reader gets it separately.
    if (firstLine.trimmed().startsWith(u'<')) {
        doc = readXmlDocument(in, firstLine, xml_recovery::none, xml_checks::whole);
    } else {
        doc = std::make_unique<xml_doc>(-1);
        doc->name = QStringLiteral("@root");
    }
    if (!doc->isValid()) {
        reportXmlErrors(*doc, path, parentWindow());
        return nullptr;
    }
    return doc;
}

bool contentsHolds(xml_node& doc, const char* kind)
{
    const QString* contents = doc.elementValue(QStringLiteral("contents"), true);
    return contents && contents->contains(QLatin1String(kind));
}

// A name from the file as a box shows it: short enough for the box.
QString shortName(const QString& name)
{
    // A name of 40 characters is shown whole; a longer one is cut to 40 and gets an ellipsis.
    constexpr int longest = 40;
    return name.size() > longest ? name.left(longest) + QChar(0x2026) : name;
}

// What makes a fixtures library that reads without a fault unusable: no
// model at all (a file cut after its contents line), or more than one
// library's worth (a second copy appended, another document behind it).
// The message saying which, or none. A library's top level holds its
// contents line and its items; other leaf elements there are let be.
QString libraryDamage(const xml_node& doc, const QString& path)
{
    const QString contents = QStringLiteral("contents");
    const QString item = QStringLiteral("item");
    const QString nr = QStringLiteral("nr");
    const auto isContents = [&](const auto& e) { return e->name == contents; };
    if (std::count_if(doc.elements.begin(), doc.elements.end(), isContents) > 1)
        return v_project::tr("This file holds more than one library:\n\"%1\"!").arg(path);
    // The path is %1 and the name %2, though the text shows them the other way round. Both go into
    // one arg() call, so a "%2" within the path is not taken for a place to fill.
    for (const auto& child : doc.children)
        if (child->name != item)
            return v_project::tr("This library file holds an element \"%2\" that belongs to no library:\n\"%1\"!")
                .arg(path, shortName(child->name));
    if (doc.children.empty())
        return v_project::tr("This library file holds no fixture model:\n\"%1\"!").arg(path);
    // Devices find their model by its number: of two items with one number
    // the second could be chosen and the first used.
    QSet<QString> numbers;
    for (const auto& child : doc.children) {
        const QString* number = child->attribute(nr);
        // Items without a number cannot clash, as no device can name them.
        if (!number)
            continue;
        if (numbers.contains(*number))
            return v_project::tr("Item %2 is defined twice in this library file:\n\"%1\"!")
                .arg(path, shortName(*number));
        numbers.insert(*number);
    }
    // An empty text means that nothing was found wrong.
    return QString();
}

} // namespace

bool v_project::readLibrary(const QString& path)
{
    std::unique_ptr<xml_doc> doc = readTextDocument(path);
    if (!doc)
        return false;
    if (!contentsHolds(*doc, "Fixtures library")) {
        prompt().warning(
            parentWindow(), tr("Invalid file!"), tr("This file is not a valid library file:\n\"%1\"!").arg(path));
        return false;
    }
    if (const QString damage = libraryDamage(*doc, path); !damage.isEmpty()) {
        prompt().warning(parentWindow(), tr("Invalid file!"), damage);
        return false;
    }
    // The old library is given up after the last check has passed, so a failed read leaves it in
    // use. activeLibrary must be set before buildHierarchy, which lists whatever it refers to.
    delete extLibrary;
    extLibrary = doc.release();
    libraryPath = path;
    activeLibrary = extLibrary;
    buildHierarchy();
    return true;
}

// Replaces the tree with one made from an old-style project file, which has no models of its own:
// they are copied from the external library, which must be loaded first. The fixture objects are
// not rebuilt here; they lose their links to the tree until readDevices runs. A project's "field"
// is handed back through the parameter, not put into the tree.
v_project::OldProjectRead v_project::readOldProject(const QString& path, std::unique_ptr<xml_node>& field)
{
    field.reset();
    if (!extLibrary)
        return OldProjectRead::NoLibrary;
    std::unique_ptr<xml_doc> doc = readTextDocument(path);
    if (!doc)
        return OldProjectRead::CannotOpen; // or damaged: told, nothing changed
    if (!contentsHolds(*doc, "visualisation project")) {
        prompt().warning(
            parentWindow(), tr("Invalid file!"), tr("This file is not a valid project file:\n\"%1\"!").arg(path));
        return OldProjectRead::NotProject;
    }
    // Up to here a failure leaves the project as it was; from here on the old tree is gone.
    projectPath = path;
    resetProjectDesc();
    xml_node* library = projectDesc->addChild(QStringLiteral("library"));
    if (xml_node* devices = doc->findChild(QStringLiteral("devices"))) {
        projectDesc->addChildCopy(*devices);
        // The project carries its own copy of every model its devices use,
        // each once.
        for (const auto& device : devices->children) {
            const QString* nr = device->elementValue(QStringLiteral("library"));
            if (!nr || nr->toInt() <= 0)
                continue;
            // Ten devices with model 3 lead to a single copy of item 3. A number the external
            // library lacks adds nothing, and readDevices then makes that fixture incomplete.
            if (library->findChildByAttr(QStringLiteral("item"), QStringLiteral("nr"), *nr))
                continue;
            for (const auto& item : extLibrary->children) {
                const QString* itemNr = item->attribute(QStringLiteral("nr"));
                if (itemNr && *itemNr == *nr) {
                    library->addChildCopy(*item);
                    break;
                }
            }
        }
    } else {
        projectDesc->addChild(QStringLiteral("devices"));
    }
    if (xml_node* groups = doc->findChild(QStringLiteral("groups")))
        projectDesc->addChildCopy(*groups);
    else
        projectDesc->addChild(QStringLiteral("groups"));
    if (xml_node* f = doc->findChild(QStringLiteral("field")))
        field = std::make_unique<xml_node>(*f);
    modified = false;
    return OldProjectRead::Read;
}

xml_node* v_project::fieldNode() const
{
    return projectDesc ? projectDesc->findChild(QStringLiteral("field")) : nullptr;
}

// Puts a copy of the given element in place of the tree's "field"; null just removes it. The old
// one goes before the copy is made, so the argument must not be the element that fieldNode
// returns.
void v_project::keepField(const xml_node* field)
{
    if (!projectDesc)
        projectDesc = new xml_node(0);
    if (xml_node* old = fieldNode())
        projectDesc->removeChild(old);
    if (field) {
        xml_node* kept = projectDesc->addChildCopy(*field);
        // fieldNode searches by name, so the copy gets the right one whatever the source was
        // called.
        kept->name = QStringLiteral("field");
    }
}

void v_project::releaseLibrary()
{
    delete extLibrary;
    extLibrary = nullptr;
    libraryPath.clear();
    // The project's own library takes over, or null when there is none, so activeLibrary does not
    // go on pointing at the deleted one.
    activeLibrary = projectLibrary();
}

void v_project::resetProjectDesc()
{
    // Both pointers lead into the tree that is about to be deleted. The fixtures stay, but without
    // an element or a model.
    for (lightEffect* fx : std::as_const(fixtures)) {
        fx->deviceNode = nullptr;
        fx->libItem = nullptr;
    }
    // An active library that is not the external one is part of the old tree and goes with it.
    if (activeLibrary != extLibrary)
        activeLibrary = nullptr;
    delete projectDesc;
    projectDesc = new xml_node(0);
}

void v_project::enableDetails(QObject* window)
{
    // When the visualisation window itself reports, it is forgotten, not deleted. Another window
    // brings the signal just while no visualisation window is open.
    if (visWindow && window == visWindow.data()) {
        visWindow = nullptr;
        emit detailsState(true);
    } else if (!visWindow) {
        emit detailsState(true);
    }
}

void v_project::refreshFixtLib()
{
    if (!extLibrary)
        return;
    const int answer = prompt().choice(Prompt::Question, parentWindow(), tr("New fixture definitiions"),
        tr("All definition of fixtures in project\nwill be replaced from external library!"),
        { tr("Abort"), tr("Apply") }, 0, -1);
    // The answer is the index of the button: 1 is "Apply", and anything else leaves the project
    // unchanged.
    if (answer != 1)
        return;
    if (!projectDesc)
        projectDesc = new xml_node(0);
    xml_node* library = projectLibrary();
    if (!library)
        library = projectDesc->addChild(QStringLiteral("library"));
    // Each fixture's new definition, found while its old one is still at
    // hand: the external library's item of the fixture's model where it
    // holds that model (a copy the project took from a library that numbers
    // its items otherwise keeps its model), else its item of the fixture's
    // number.
    QList<xml_node*> sources;
    // This pass has to be finished before the library is emptied, because libItem points into it
    // and gives the model's names to search by. sources gets one entry per fixture, null included,
    // so that both lists share their indexes.
    for (lightEffect* fx : std::as_const(fixtures)) {
        const QString* nr = fx->deviceNode ? fx->deviceNode->elementValue(QStringLiteral("library")) : nullptr;
        xml_node* source = nullptr;
        if (nr) {
            source = fx->libItem ? itemOfModel(*extLibrary, *fx->libItem, nr) : nullptr;
            if (!source)
                source = extLibrary->findChildByAttr(itemName, nrName, *nr);
        }
        sources << source;
    }
    library->children.clear();
    library->elements.clear();
    bool failed = false;
    for (qsizetype i = 0; i < fixtures.size(); ++i) {
        lightEffect* fx = fixtures.at(i);
        xml_node* source = sources.at(i);
        // Either branch renews libItem, so no fixture still points at a cleared item when
        // rederiveFixtures reads them.
        if (!source) {
            fx->complete = false;
            fx->libItem = nullptr;
            failed = true;
            prompt().box(Prompt::Warning, parentWindow(), tr("Undefined fixture model"),
                tr("This library does not contain definition\nfor fixture %1!").arg(fx->number));
            continue;
        }
        // Under the number the device names it by.
        const QString nr = *fx->deviceNode->elementValue(QStringLiteral("library"));
        xml_node* copy = library->findChildByAttr(itemName, nrName, nr);
        // Fixtures that name the same number share one copy: of two devices with model 3 the first
        // adds it and the second finds it.
        if (!copy) {
            copy = library->addChildCopy(*source);
            copy->setAttribute(nrName, nr);
        }
        fx->libItem = copy;
    }
    // Figures, channels and the map still come from the old definitions until this call, which
    // also works out anew which fixtures are complete.
    rederiveFixtures();
    if (!failed)
        prompt().box(Prompt::Information, parentWindow(), tr("New fixture definitions"),
            tr("All definition succesfully replaced!"));
    // After the outcome of the refresh, as after a file read.
    checkComplete();
}
