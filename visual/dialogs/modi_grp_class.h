#pragma once
// The group management dialog: the project's named fixture groups
// created, renamed and removed, and the chosen group's members moved
// between its two lists. Every change is made in the project at once;
// closing needs every group named. Modal, GUI thread.

#include "ui_dlggroups.h"

#include <QDialog>
#include <QList>

class efGroup;
class lightEffect;
class QListWidget;

class ModiGrp_class : public QDialog, public Ui::dlgGroups
{
    Q_OBJECT
public:
    // Opened for a fixture, the first group holding it is chosen.
    ModiGrp_class(lightEffect* fixture, QWidget* parent);
    ~ModiGrp_class() override;

    lightEffect* fixture; // not owned
    QList<lightEffect*>* currentMembers = nullptr; // of the chosen group

    // The group an entry of cbGroups carries.
    efGroup* groupAt(int index) const;
    // A list entry's text: "(number) label: description after its first
    // ':'", without the label part when the fixture has none.
    static QString entryText(const lightEffect& fixture);
    // Widens both lists to their longest entry, and the dialog with them.
    void fitListsToEntries();

public slots:
    void fillLists(int index);
    void createGroup();
    void removeGroup();
    void removeAllGroups();
    void renameGroup();
    void addToGroup();
    void delFromGroup();
    void allToGroup();
    void clearGroup();
    void copySelected();
    void reject() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The entry of the group the lists and the name field show, or -1.
    int shownEntry() const;
    // The name field's text becomes the name of the group of `index`,
    // unless it is blank or the name the file keeps the selection under
    // (refused with a message; the field shows the group's name again).
    void renameEntry(int index);
    // A name typed and not yet taken goes to the group it was typed for
    // before the field shows another name or the dialog closes.
    void takeTypedName();
    // Moves the selected entries of `from` to `to`, adding (or removing)
    // their fixtures to (from) the chosen group, in selection order.
    void moveSelected(QListWidget* from, QListWidget* to, bool add);
};
