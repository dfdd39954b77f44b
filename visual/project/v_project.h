#pragma once
// The visual project: fixtures placed on a field with their DMX addresses
// and library models, named groups and the selection, the channel map, the
// fixtures library in use and its provider/model/variant hierarchy. One per
// run, reached through `vis_project`; no widgets, GUI thread only.

#include "visual/project/chnl_map_entry.h"
#include "visual/project/ef_group.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ctrlGroup;
class lightEffect;
class xml_node;

class v_project : public QObject
{
    Q_OBJECT
public:
    v_project();
    ~v_project() override;

    // Deletes every fixture and named group, empties the channel map and
    // the selection, and drops the fixtures, groups and kept field of the
    // project description too, so that saving a cleared project does not
    // bring them back. Library and window stay.
    void clearProject();
    // True when there is at least one fixture and every fixture is
    // complete; warns once otherwise (not for an empty project). Emits
    // validated(result).
    bool checkComplete();
    // The same answer, without the warning and the signal.
    bool isComplete() const;
    // Tells the pages the counts and the completeness again, after groups
    // or fixtures changed, without a warning.
    void announce();
    // Lowest fixture number >= 1 not in use; sorts the fixtures.
    int firstFreeNumber();
    // Rebuilds `hierarchy` ("Hierarchy" / provider / model / variant leaf =
    // item number) from `activeLibrary`; null when nothing to show.
    void buildHierarchy();
    // Adds the fixtures lying wholly in DMX channels first..last (from 0) to
    // the group; the group joins `groups` when it got any. Returns the count.
    int addRangeGroup(efGroup* group, int first, int last);
    // Removes the groups the active-scene editor made from ranges.
    void removeRangeGroups();

    // The document sections (see the reader and writer of the configuration
    // file): fixtures and channel map from "library"/"devices", groups and
    // selection from "groups" (always after readDevices), and the text of
    // the "groups" section.
    void readDevices();
    void readGroups();
    QString writeGroups() const;

    // Reads a fixtures library file (.fxl). A file that cannot be opened,
    // is over 32 MB, is damaged (a parse error, cut short, text after its
    // end: reported with the error log), is not a library, holds no model,
    // or holds more than one library (a second contents line, a top-level
    // element other than an item, an item number twice) is refused with
    // a message, and the library in use and the project stay. On success the library becomes
    // `extLibrary` and `activeLibrary`, `libraryPath` is set and the
    // hierarchy rebuilt.
    bool readLibrary(const QString& path);
    enum class OldProjectRead { NoLibrary, CannotOpen, NotProject, Read };
    // Reads an old-style project file (.zrp), only while an external
    // library is loaded: its devices and groups become the project
    // description, with a copy of each external library item the devices
    // name (once per number). The fixtures are not rebuilt. `field` gets a
    // copy of the file's "field" (null without one). Refusals (a damaged or
    // oversized file as for the library, reported as CannotOpen) are told
    // to the user and change nothing.
    OldProjectRead readOldProject(const QString& path, std::unique_ptr<xml_node>& field);
    // The field the Visual Project page showed last, kept in the project
    // description so that a window built later (after a language change,
    // or after a configuration read at start-up) shows it; null when none.
    xml_node* fieldNode() const;
    // Replaces the kept field by a copy of `field` (named "field"); null
    // drops it.
    void keepField(const xml_node* field);
    // Drops the external library; the project's own "library" becomes the
    // active one. The hierarchy is not rebuilt.
    void releaseLibrary();
    // Replaces the project description by a new empty element (the
    // configuration file reader's first step). Fixtures keep no pointers
    // into the old tree: their device and library elements are cleared,
    // and `activeLibrary` follows when it pointed into it.
    void resetProjectDesc();
    // The project's own "library" element, or null.
    xml_node* projectLibrary() const;
    // The item of the library in use that a choice of the hierarchy stands
    // for: the model listed as provider / model / variant (the variant as
    // the hierarchy names it, "_basic_" for none) under the number nr. The
    // library's item of that number when it is that model, else its first
    // item of that model (the hierarchy was built from another library);
    // null when it holds none. Items without a number, which no device can
    // name, are passed over.
    xml_node* listedItem(
        const QString& provider, const QString& model, const QString& variant, const QString& nr) const;
    // The project's own item that stands for the library item `item`: the
    // item itself when it is one of the project's, else the project's item
    // of the same number when that is the same model, else the project's
    // first item of that model; null when the project has none (yet). The
    // external library numbers its items in its own way: its number may
    // name another model in the project.
    xml_node* projectItemFor(const xml_node* item) const;
    // The same, copying `item` into the project's library (created when
    // missing) when it holds no item of that model: under the item's own
    // number when no item or device of the project uses it, else under the
    // lowest number none uses. Null without a project description.
    xml_node* takeIntoProject(const xml_node* item);
    // Takes one fixture out of the project (list, groups, selection, channel
    // map) and deletes it, after announcing fixtureRemoved. Its device
    // element stays for the caller to remove.
    void deleteFixture(lightEffect* fixture);
    // The fixture's channel-map entries moved by `shift` channels (its
    // first channel moved, its layout kept); the map stays sorted.
    void moveFixtureChannels(const lightEffect* fixture, int shift);

    int scNo = 0;
    int pgmNo = -1;
    int stepNo = -1;
    quint8* dmxValues = nullptr; // 512 values the fixtures are drawn from; not owned
    QList<lightEffect*> fixtures; // owned, sorted by number
    xml_node* extLibrary = nullptr; // owned
    xml_node* activeLibrary = nullptr; // not owned
    xml_node* projectDesc = nullptr; // owned: "field", "library", "devices", "groups"
    xml_node* hierarchy = nullptr; // owned
    QList<efGroup*> groups; // owned
    QList<chnlMapEntry> chnlMap;
    QList<ctrlGroup*> ctrlGroups; // the window's light-control groups; the window owns them
    efGroup defaultGroup { efGroup::selectionName() };
    QString libraryPath;
    QString projectPath;
    int fieldWidth = 1000;
    int fieldHeight = 1000;
    // The visualisation window (a zrVGraph_class); deleted with the project,
    // null by itself when the window goes first.
    QPointer<QObject> visWindow;
    QList<QObject*> ctrlDialogs; // open light-control dialogs; not owned
    bool modified = false;

public slots:
    // A visualisation window was destroyed.
    void enableDetails(QObject* window);
    // Replaces the project's library items by those of the external library.
    void refreshFixtLib();

signals:
    void validated(bool complete);
    void detailsState(bool enabled);
    // Announced just before the fixture is deleted: whoever holds its
    // pointer (window, dialogs, clipboard, control groups) drops it.
    void fixtureRemoved(lightEffect* fixture);
    // Every fixture and group was deleted (clearProject, readDevices).
    void projectCleared();
    // Every fixture took its model values from its library item afresh
    // (after the library items were replaced): figures and channels may
    // have changed.
    void fixturesRederived();

private:
    void deleteAllFixtures();
    void deleteAllGroups();
    void sortFixtures();
    void sortChnlMap();
    void rederiveFixtures();
};

// The one visual project of the run; set by main.
extern v_project* vis_project;
