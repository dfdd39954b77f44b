#pragma once
// The visualisation window: the project's field as a zoomable canvas on a
// background picture, with every fixture's icon, light and selection cross
// on it. Design mode places and edits fixtures on a pale sketch;
// presentation mode hides the icons and colours the lights from DMX values
// on a darkened picture. At most one, made by the main window and kept in
// v_project::visWindow; deletes itself when closed. GUI thread.

#include "ui_graphwindow.h"
#include "visual/window/canvas_scale.h"
#include "visual/window/light_modes.h"

#include <QImage>
#include <QMainWindow>

class QActionGroup;
class QDialog;
class QLabel;
class vis_canvas;
class QMenu;
class QMouseEvent;
class QScrollArea;
class efGroup;
class lightEffect;
class xml_node;
enum class vis_editor;

class zrVGraph_class : public QMainWindow, public Ui::GraphWindow
{
    Q_OBJECT
public:
    zrVGraph_class(QWidget* parent, bool designMode);
    ~zrVGraph_class() override;

    // The icon's top-left corner for a field point; (0, 0) while hidden.
    QPoint fieldToCanvas(int x, int y) const;
    // The scale the fixtures are drawn at.
    canvas_scale canvasScale() const;
    // Every fixture's icon, light and cross at its place (only while shown).
    void placeFixtures();
    // Shows the picture at `factor`; an enlargement that memory cannot hold
    // stays at the zoom it had.
    void setZoom(double factor);
    // Field, picture and divisor from the Visual Project page for the
    // window's mode; re-enters the light mode in presentation.
    void setupBackground();
    // Reloads the picture divided by d (presentation darkens, design
    // lightens); nothing for the divisor in force or without a picture file.
    void setBackgroundDivisor(int d);
    // Gives every fixture its canvas widgets and shows what the mode shows.
    void showFixtureWidgets();
    // The status label: the field point under the cursor and the zoom.
    void updateStatus();

    // The size of the blank picture (field proportions) that fits into the
    // room the screen leaves.
    static QSize blankPictureSize(int roomWidth, int roomHeight, int fieldWidth, int fieldHeight);

    QString imageFile;
    int bkDivisor = 1;
    double zoom = 1.0;
    double baseScale = 1.0;
    QString zoomText;
    QImage bkImage;
    QScrollArea* scrollArea = nullptr;
    vis_canvas* canvas = nullptr;
    QLabel* statusLabel = nullptr;
    bool autoZoom = true;
    bool designMode;
    int lightMode = lmDesign;
    int fieldWidth;
    int fieldHeight;
    int hScroll = 0;
    int vScroll = 0;
    int pressX = -1;
    int pressY = -1;
    lightEffect* dragFixture = nullptr;
    QMenu* lightMenu = nullptr;
    QMenu* fixtureMenu = nullptr;
    QMenu* canvasMenu = nullptr;
    QMenu* groupControlMenu = nullptr;
    QAction* actAllOn = nullptr;
    QAction* actAllOff = nullptr;
    QAction* actCompound = nullptr;
    QAction* actOffline = nullptr;
    QAction* actLive = nullptr;
    QAction* actLiveDesign = nullptr;
    QAction* actChooseScene = nullptr;
    QAction* actAddFixture = nullptr;
    QAction* actPaste = nullptr;
    QAction* actShowDetails = nullptr;
    QAction* actEditFixture = nullptr;
    QAction* actCopy = nullptr;
    QAction* actRemove = nullptr;
    QAction* actInvertFixt = nullptr;
    QAction* actSelectThisOnly = nullptr;
    QAction* actGroupMembership = nullptr;
    QAction* actGroupManagement = nullptr;
    QActionGroup* lightModeGroup = nullptr;
    QActionGroup* divisorGroup = nullptr;
    lightEffect* clipboardFixture = nullptr;
    lightEffect* contextFixture = nullptr;

signals:
    // Asks the operation panel to switch the controller to live operation.
    void setLiveMode();

public slots:
    // Zoom: by steps, to a preset, to fit the window, or following the
    // window's size ("Auto").
    void zoomIn();
    void zoomOut();
    void zoom400();
    void zoom200();
    void zoom150();
    void zoom100();
    void zoom75();
    void zoom50();
    void zoom25();
    void zoom10();
    void autoRescale();
    void autoZoomChanged();
    void hScrollVal(int v);
    void vScrollVal(int v);
    // A divisor action of the "Lighten"/"Dimm background" menu.
    void lighter(QAction* action);
    // Between design and presentation; presentation needs a complete project.
    void switchMode();
    // "Select this only": the fixture of the last press becomes the selection.
    void singleSel();
    // Every fixture plainly white, or dark.
    void changeLightModeOn();
    void changeLightModeOff();
    // The shown scene or program step from the configuration; the same
    // played live by the controller (live design); the controller's output
    // as the DMX output monitor reads it (live show); an active-scene level
    // set. A mode that cannot be entered leaves the current one checked.
    void changeLightModeOffline();
    void changeLightModeLive();
    void changeLightModeDesign();
    void changeToCompoundAS();
    // The scene choice dialog; its acceptance arrives at changeScNo.
    void chooseScene();
    // Makes a scene (program and step -1), a program step or a level set
    // the shown item (offline, live design and compound modes only).
    void changeScNo(int scene, int program, int step);
    // A slider bank changed channel ch of item sc: offline, the fixtures on
    // that channel of the shown scene are recoloured.
    void chnlChanged(int sc, int ch);
    // Every fixture with channels recoloured from the shown values.
    void sceneChanged();
    // F5 redraws; + and - step the shown program or item, Ctrl with them
    // copies the shown item over the next or previous one.
    void keyPressEvent(QKeyEvent* event) override;
    // Ends the window: lights and crosses go, the icons wait hidden in the
    // main window, open light-control dialogs are rejected. Hides
    // QWidget::close(), which reaches it through closeEvent.
    virtual bool close();
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Fixture placement and editing with the mouse (zr_vgraph_mouse.cpp).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The fixture and canvas menus' entries (zr_vgraph_fixtures.cpp).
    void newFixture();
    void pasteFixture();
    void copyFixture();
    void deleteFixture();
    void modiFixture();
    void infoFixture();
    void showDeviceList();
    // The selection, held in each fixture's flag and, in selection order,
    // in the project's group "default" (zr_vgraph_selection.cpp).
    void invertFixt();
    void invertSel();
    void selectAll();
    void deselectAll();
    // An entry of "Select group": its data is the index of a named group.
    void selectGroup();
    // Light control from the canvas in presentation (zr_vgraph_control.cpp):
    // the light-control groups menu rebuilt from the selection, the light
    // control of one fixture (right click on its light), and of a group of
    // like fixtures (Alt + right click).
    void buildControlGroups();
    void designFxt(lightEffect* fixture);
    void controlByGroup(efGroup* group);
    // The group menus and addressing (zr_vgraph_groups.cpp): the group
    // management dialog for all groups or for one fixture ("Group
    // membership"), the "Select group" submenu rebuilt when "Select" is
    // hovered, an entry of "Light control by groups", and quick fixture
    // addressing.
    void groupShip();
    void groupShip(lightEffect* fixture);
    void sglGroupShip();
    void makeMenuSelGroup(QAction* action);
    void controlByGroup();
    void autoAddress();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void connectActions();
    void setPresetZoom(double factor);
    // The fixtures' light colour and place after the shown values changed.
    void setAllColours(const QColor& colour);
    // Drops what a light mode connected to this window.
    void dropModeConnections();
    // Takes every open light-control dialog off the project's list and
    // rejects it (closing the window) or closes it (changing modes).
    void closeLightDialogs(bool reject);
    void enterPlainMode(int mode, const QColor& colour, const QString& title);
    // Light modes: the mode actions' connections, the refusal, the
    // connection to the controller, the shown scene or program step of the
    // offline modes, the scene editor's bank, one fixture recoloured.
    void connectLightModes();
    void refuseMode();
    bool controllerReady();
    bool takeShownScene(QString& itemText);
    void followBank(vis_editor editor);
    void dropSceneBank();
    void recolour(lightEffect* fixture);
    // Stepping: the item after or before the shown one, copied over after
    // the user agreed.
    void stepItem(bool forward, bool copy);
    void releaseFixtureWidgets();
    // Fixture editing's connections: the two context menus, the "Select"
    // and "Tools" menus, and the project's removal notification.
    void connectEditing();
    void connectGroups();
    // Frees the light-control group records (their entries are this
    // window's).
    void dropControlGroups();
    // A new light-control dialog placed and shown; one without channels is
    // closed again after 1.5 s.
    void showLightDialog(QDialog* dialog, bool noChannels);
    // A fixture is about to be deleted: nothing here may keep it.
    void forgetFixture(lightEffect* fixture);
    // Gives a fixture made here its icon, light and cross on the canvas.
    void addFixtureWidgets(lightEffect* fixture, const QPoint& iconAt);
    // A fixture numbered with the lowest free number at the last right
    // click, with a new device element (a copy of `deviceToCopy` when
    // given) and its canvas widgets; not yet in the project's list. Null
    // when the project has no "devices" element and cannot get one.
    lightEffect* placeNewFixture(const xml_node* deviceToCopy);
    // Whether the context fixture was made for the dialog about to run
    // (added or pasted), and with it the project's "devices" element.
    enum class NewFixture { No, Made, MadeWithDevices };
    // Runs the fixture dialog on the context fixture, then re-places it and
    // checks the project. A fixture made for it is taken away again when
    // the dialog is cancelled.
    void runFixtureDialog(NewFixture made);
    // Takes the fixture and its device element out of the project.
    void removeFixture(lightEffect* fixture);
    // The selection changed: in offline and live design the light-control
    // groups follow it.
    void rebuildAfterSelection();
    // The fixture's icon (design mode) and its light and cross again.
    void refreshFixture(lightEffect* fixture);
    // Window point to canvas point, and canvas point to field millimetres.
    QPoint windowToCanvas(const QPoint& windowPoint) const;
    QPointF canvasToField(const QPoint& canvasPoint) const;
};
