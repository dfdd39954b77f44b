// The Visual Project page's slots: the project's state, the pictures and
// area of its field, the visualisation window, the external fixtures
// library and old-style projects.

#include "app/gui_class.h"
#include "seams/aux_window_place.h"
#include "seams/prompt.h"
#include "seams/window_stacking.h"
#include "visual/project/v_project.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
// Sets the text and its colour in one go. The colour goes into all three palette groups, because a
// label takes its colour from the group that fits its state: set for Active alone, it would change
// when the window loses focus or the label is disabled.
void showStatus(QLabel* label, const QString& text, const QColor& colour)
{
    label->setText(text);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

const QColor good(0, 155, 0);
const QColor bad(220, 0, 0);
const QColor released(110, 0, 0);

// The entry of a stored divisor: 1 or less (and text that is no number)
// "1x", 2 "2x", 3 and 4 "4x", above that "8x" (also past 8, which no
// entry shows: the combo would be left with none and the file writer with
// nothing to write).
int divisorIndex(const QString& text)
{
    // toInt gives 0 for text that is no number, so such text falls into the first case. Index 0 is
    // never returned: it is the entry fieldValues treats as no divisor.
    const int v = text.trimmed().toInt();
    if (v <= 1)
        return 1;
    if (v == 2)
        return 2;
    if (v <= 4)
        return 3;
    return 4;
}

// The picture as the page keeps it: relative to the program's folder when
// it lies inside it, with '/' between folders.
QString keptPicturePath(const QString& chosen)
{
    const QString path = QDir::fromNativeSeparators(chosen);
    const QString home = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
    // The start alone is not enough. With the program in "/opt/zr", "/opt/zr/img/a.png" becomes
    // "img/a.png", while "/opt/zrdata/a.png" also starts with the folder's name but has 'd' where
    // the '/' must be and stays whole. The size test keeps at() inside the text.
    if (path.startsWith(home) && path.size() > home.size() && path.at(home.size()) == u'/')
        return path.mid(home.size() + 1);
    return path;
}

QString startFolder(const QLineEdit* edit) { return edit->text().isEmpty() ? QStringLiteral("./") : edit->text(); }
} // namespace

// Puts the outcome of a project check on the page. Only the visualisation mode depends on it; the
// design mode is left alone here, so an invalid project can still be opened and completed. The
// counts are refreshed for either outcome.
void gui_class::vprValidated(bool ok)
{
    visModeAction->setEnabled(ok);
    visModeButton->setEnabled(ok);
    if (ok)
        showStatus(projectStatusLabel, tr("valid"), good);
    else
        showStatus(projectStatusLabel, tr("invalid!"), bad);
    fixturesCountLabel->setText(QString::number(vis_project->fixtures.size()));
    groupsCountLabel->setText(QString::number(vis_project->groups.size()));
}

void gui_class::browseFile(bool sketch)
{
    QLineEdit* edit = sketch ? sketchImageEdit : bkImageEdit;
    const QString word = sketch ? tr("sketch") : tr("background");
    const QString chosen
        = prompt().openFileName(nullptr, tr("Choose a %1 image for ZR733 visualisation project").arg(word),
            startFolder(edit), tr("Image files (*.bmp; *.jpg; *.png)") + QStringLiteral(";;") + tr("All files (*)"));
    // A cancelled dialog gives an empty name, and the picture chosen earlier stays.
    if (chosen.isEmpty())
        return;
    edit->setText(keptPicturePath(chosen));
}

void gui_class::browseBkImage() { browseFile(false); }

void gui_class::browseSketch() { browseFile(true); }

void gui_class::clearBkImage() { bkImageEdit->clear(); }

void gui_class::clearSketch() { sketchImageEdit->clear(); }

// The flag is ignored: the ticks follow the window that is really open, not the click.
void gui_class::startPrjMode(bool) { startPrjMode(); }

void gui_class::startPrjMode()
{
    if (!vis_project->activeLibrary)
        prompt().warning(this, tr("Warning!"), tr("No active library information!"));
    else
        openVisWindow(true);
    // Needed after a refusal too: a click toggles a checkable action by itself, so the tick must
    // be set back to what is open.
    showVisTicks();
}

void gui_class::startVisMode(bool) { startVisMode(); }

void gui_class::startVisMode()
{
    if (vis_project->checkComplete())
        openVisWindow(false);
    showVisTicks();
}

// With no visualisation window neither action is ticked, otherwise exactly one, by the window's
// own mode. Copes with a project that does not exist yet.
void gui_class::showVisTicks()
{
    const auto* window = qobject_cast<zrVGraph_class*>(vis_project ? vis_project->visWindow.data() : nullptr);
    designModeAction->setChecked(window && window->designMode);
    visModeAction->setChecked(window && !window->designMode);
}

// Creates the visualisation window or brings back the one the project already holds. The requested
// mode counts only for a new window: asking for visualisation while a design window exists shows
// that design window again, and showVisTicks then ticks the design action.
void gui_class::openVisWindow(bool designMode)
{
    auto* window = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    const bool fresh = !window;
    if (fresh) {
        window = new zrVGraph_class(this, designMode);
        // Its own window, which the main window can be brought in front of,
        // on Wayland too.
        standAlone(window);
        // Kept in the project, where the next call and showVisTicks look for it; without this each
        // call would build another window.
        vis_project->visWindow = window;
    }
    window->setupBackground();
    // On the main window's screen, and whole on it beside the main window
    // once no longer maximized.
    placeAuxWindow(window, this, AuxPlace::beside);
    if (fresh) {
        window->showMaximized();
    } else {
        // An open window stays in the mode it has.
        window->setZoom(window->zoom);
        window->setVisible(true);
        window->placeFixtures();
    }
    projectDetailsGroup->setEnabled(false);
}

// Shows one section of a project, told apart by the node's name; other names are ignored. A null
// node resets the page's pictures, divisors, area and counts, but leaves the project's own field
// size as it was.
void gui_class::setProjectField(xml_node* node)
{
    if (!node) {
        bkImageEdit->clear();
        sketchImageEdit->clear();
        bkDarkenCombo->setCurrentIndex(0);
        sketchBrightenCombo->setCurrentIndex(0);
        areaWidthSpin->setValue(1000);
        areaHeightSpin->setValue(1000);
        fixturesCountLabel->setText(QStringLiteral("0"));
        groupsCountLabel->setText(QStringLiteral("0"));
        return;
    }
    if (node->name == QLatin1String("field")) {
        showField(node);
        // Taken from the spin boxes, not from the node: they have already forced the numbers into
        // their range, and they still hold the former value where the node has no width or height.
        // Project and page therefore agree.
        vis_project->fieldHeight = areaHeightSpin->value();
        vis_project->fieldWidth = areaWidthSpin->value();
        // The read this comes from warns once it has told its own outcome.
        vis_project->announce();
    } else if (node->name == QLatin1String("devices")) {
        fixturesCountLabel->setText(QString::number(node->children.size()));
    } else if (node->name == QLatin1String("groups")) {
        groupsCountLabel->setText(QString::number(node->children.size()));
    }
}

// Copies to the page what the field node has; a missing element or attribute leaves its widget
// unchanged. A width or height that is no number reads as 0, which the spin box then moves into
// its range.
void gui_class::showField(xml_node* field)
{
    if (!field)
        return;
    if (const QString* width = field->elementValue(QStringLiteral("width")))
        areaWidthSpin->setValue(width->trimmed().toInt());
    if (const QString* height = field->elementValue(QStringLiteral("height")))
        areaHeightSpin->setValue(height->trimmed().toInt());
    // One routine for both pictures, which differ only in element name, attribute name and
    // widgets. A stored divisor of "3" selects entry 3, "4x", so a later fieldValues returns that
    // entry's data instead of the "3".
    const auto picture = [field](const char* leaf, const char* attribute, QLineEdit* edit, QComboBox* combo) {
        const xml_elem* e = field->element(QLatin1String(leaf));
        if (!e)
            return;
        edit->setText(e->value);
        if (const QString* divisor = e->attribute(QLatin1String(attribute)))
            combo->setCurrentIndex(divisorIndex(*divisor));
    };
    picture("image", "dark", bkImageEdit, bkDarkenCombo);
    picture("outline", "pale", sketchImageEdit, sketchBrightenCombo);
}

// Collects the page's field. A divisor stays empty while its combo is on entry 0 or has no entry
// selected, and keepFieldInProject then writes no attribute for it.
project_field_values gui_class::fieldValues() const
{
    project_field_values f;
    if (bkDarkenCombo->currentIndex() > 0)
        f.darkDivisor = bkDarkenCombo->currentData().toString();
    f.image = bkImageEdit->text();
    if (sketchBrightenCombo->currentIndex() > 0)
        f.paleDivisor = sketchBrightenCombo->currentData().toString();
    f.outline = sketchImageEdit->text();
    f.width = areaWidthSpin->value();
    f.height = areaHeightSpin->value();
    return f;
}

// Hands the page's field to the project as a node. Element and attribute names must match those
// showField reads, or values kept here would not come back to the page.
void gui_class::keepFieldInProject()
{
    const project_field_values f = fieldValues();
    xml_node field;
    field.name = QStringLiteral("field");
    xml_elem* image = field.setElement(QStringLiteral("image"), f.image);
    if (!f.darkDivisor.isEmpty())
        image->setAttribute(QStringLiteral("dark"), f.darkDivisor);
    xml_elem* outline = field.setElement(QStringLiteral("outline"), f.outline);
    if (!f.paleDivisor.isEmpty())
        outline->setAttribute(QStringLiteral("pale"), f.paleDivisor);
    field.setElement(QStringLiteral("width"), QString::number(f.width));
    field.setElement(QStringLiteral("height"), QString::number(f.height));
    vis_project->keepField(&field);
}

void gui_class::readLibrary()
{
    const QString name = libraryFileEdit->text();
    if (name.isEmpty()) {
        prompt().warning(this, tr("Name field empty!"), tr("Choose a library file!"));
        return;
    }
    // When no library is in use after the refusal, the page goes back to its "not read" state,
    // with the name cleared and the old-project controls disabled.
    if (!vis_project->readLibrary(name)) {
        // A refused file leaves the library in use as it was, and the
        // field names it again.
        if (vis_project->extLibrary)
            libraryFileEdit->setText(vis_project->libraryPath);
        else
            releaseLibrary();
        return;
    }
    showStatus(libraryStatusLabel, tr("read"), good);
    oldProjectGroup->setEnabled(true);
    refreshFixturesButton->setEnabled(true);
}

void gui_class::browseLibrary()
{
    const QString chosen = prompt().openFileName(nullptr, tr("Choose a library file for ZR733 visualisation project"),
        startFolder(libraryFileEdit),
        tr("Light Fixtures Libraries (*.fxl)") + QStringLiteral(";;") + tr("All files (*)"));
    if (chosen.isEmpty())
        return;
    // Kept as chosen, with its full path; only pictures are shortened to the program's folder.
    libraryFileEdit->setText(chosen);
    readLibrary();
}

void gui_class::releaseLibrary()
{
    vis_project->releaseLibrary();
    libraryFileEdit->clear();
    showStatus(libraryStatusLabel, tr("not read"), released);
    oldProjectGroup->setEnabled(false);
    refreshFixturesButton->setEnabled(false);
}

// Reads an old-style project, which needs a library in use; without one it returns silently. The
// page changes only once the file has been read or refused as no project.
void gui_class::readProject()
{
    if (!vis_project->extLibrary)
        return;
    const QString name = oldProjectFileEdit->text();
    if (name.isEmpty()) {
        prompt().warning(this, tr("Name field empty!"), tr("Choose a project file!"));
        return;
    }
    // Owned here and freed on return; setProjectField only reads from it.
    std::unique_ptr<xml_node> field;
    switch (vis_project->readOldProject(name, field)) {
    case v_project::OldProjectRead::NoLibrary:
    case v_project::OldProjectRead::CannotOpen:
        return;
    case v_project::OldProjectRead::NotProject: {
        // Back to the folder, for the next choice.
        const qsizetype slash = name.lastIndexOf(u'/');
        // "/home/a/old.zrp" leaves "/home/a". A name without a slash leaves an empty text, and
        // startFolder then offers "./".
        const QString folder = slash < 0 ? QString() : name.left(slash);
        oldProjectFileEdit->setText(folder);
        vis_project->projectPath = folder;
        showStatus(oldProjectStatusLabel, tr("not read"), bad);
        return;
    }
    case v_project::OldProjectRead::Read:
        break;
    }
    showStatus(oldProjectStatusLabel, tr("read"), good);
    setProjectField(vis_project->projectDesc->findChild(QStringLiteral("devices")));
    setProjectField(vis_project->projectDesc->findChild(QStringLiteral("groups")));
    // After devices and groups, because a null node resets the whole page: in this order a null
    // section cannot wipe the field's values.
    setProjectField(field.get());
    vis_project->checkComplete();
}

void gui_class::browseProject()
{
    const QString chosen = prompt().openFileName(nullptr,
        tr("Choose a definition file for ZR733 visualisation project"), startFolder(oldProjectFileEdit),
        tr("Orvanta733 Visual Projects (*.zrp)") + QStringLiteral(";;") + tr("All files (*)"));
    if (chosen.isEmpty())
        return;
    oldProjectFileEdit->setText(chosen);
    readProject();
}
