/*
 * Shows one row per controllable channel of a fixture, or of a group that shares the rows of its
 * first fixture, and writes changed values into the project's DMX values. Both constructors end in
 * build(), which reads the channels from the library item, makes the rows and connects them. From
 * then on a change in a row runs through sendValue(), which has write() store the bytes for each
 * fixture of the dialog, mixes and places the project's lights again, and then asks for a refresh
 * of the editor that shows them. The colour chooser takes no path of its own: it only sets the
 * value boxes of three rows. While it has rows, the dialog is listed in the project's ctrlDialogs,
 * and it closes when its last fixture leaves or the project is cleared.
 */
#include "visual/dialogs/ctrl_effects.h"

#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "visual/dialogs/design_chnls.h"
#include "visual/dialogs/enter_guard.h"
#include "visual/project/fixture_model.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/light_placement.h"
#include "visual/window/shown_item.h"
#include "visual/window/vis_window_host.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>

namespace {

constexpr int dmxChannels = 512;
constexpr int rowHeight = 50;
constexpr int dialogWidth = 312;
constexpr int elideWidth = 225;

zrVGraph_class* visWindow()
{
    return vis_project ? qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()) : nullptr;
}

// Without a window the mode counts as lmDesign, so nothing is sent live and the scene editor is
// the one addressed.
int shownMode()
{
    const zrVGraph_class* w = visWindow();
    return w ? w->lightMode : lmDesign;
}

// The shown value at a DMX index; 0 outside the 512 or with none shown.
int shownValue(qint64 index)
{
    const quint8* values = vis_project ? vis_project->dmxValues : nullptr;
    return values && index >= 0 && index < dmxChannels ? values[index] : 0;
}

// The shift added to a channel counted from 0. Entry 4 holding 2 moves channel 5 of the library
// item to offset 6; an entry outside the table means no shift.
int relocation(const lightEffect& fx, qint64 entry)
{
    return entry >= 0 && entry < qint64(fx.reloc.size()) ? fx.reloc[size_t(entry)] : 0;
}

bool controlFunction(const QString& f)
{
    static const QStringList functions { QStringLiteral("brightness"), QStringLiteral("filter"),
        QStringLiteral("dimmer"), QStringLiteral("spring"), QStringLiteral("spring-switch") };
    return functions.contains(f);
}

// "Fixture 12 (1),13 (5)": number and first channel from 1 of each.
QString fixturesLine(const QList<lightEffect*>& fixtures)
{
    QStringList parts;
    for (const lightEffect* fx : fixtures)
        parts << QStringLiteral("%1 (%2)").arg(fx->number).arg(fx->firstChannel + 1);
    return parts.join(u',');
}

} // namespace

ctrlEffects::ctrlEffects(lightEffect* fixture, QWidget* parent)
    : QDialog(parent)
{
    fixtures.append(fixture);
    build(tr("Fixture %1").arg(fixture->number));
}

ctrlEffects::ctrlEffects(const QList<lightEffect*>& group, const QString& name, QWidget* parent)
    : QDialog(parent)
    , fixtures(group)
{
    build(name);
}

ctrlEffects::~ctrlEffects()
{
    // The entry must go before the object does, or the project would keep a dangling pointer. For
    // a dialog without rows, which was never listed, removeAll() finds nothing.
    if (vis_project)
        vis_project->ctrlDialogs.removeAll(this);
}

// Turns a function code into an index from 0 into the DMX values, or -1 if the fixture lacks that
// function. fnChannel counts from 1 and firstChannel from 0, so function channel 3 of a fixture
// starting at 11 gives 13.
int ctrlEffects::dmxIndex(const lightEffect& fx, int functionCode)
{
    if (functionCode < 0 || functionCode >= 12 || fx.fnChannel[functionCode] < 1)
        return -1;
    // A fixture placed too near the end of the universe has channels past
    // the 512 values: they are neither read nor written.
    const qint64 index = qint64(fx.fnChannel[functionCode]) + fx.firstChannel - 1;
    return index >= 0 && index < dmxChannels ? int(index) : -1;
}

designChnls* ctrlEffects::row(int r) const { return qobject_cast<designChnls*>(twChnls->cellWidget(r, 0)); }

int ctrlEffects::rowCount() const { return twChnls->rowCount(); }

void ctrlEffects::build(const QString& titlePrefix)
{
    setupUi(this);
    // Closing also deletes the dialog, so it has to be created with new and not used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    const QString line = fixturesLine(fixtures);
    setObjectName(line);
    twChnls->setRowCount(0);

    // Rows, labels and starting values all come from the first fixture.
    lightEffect* first = fixtures.value(0);
    // An empty group, a fixture without a library item or an item without "dmx" all leave dmx
    // null; the loop is then skipped and the dialog ends up without channels.
    xml_node* item = first ? first->libItem : nullptr;
    xml_node* dmx = item ? item->findChild(QStringLiteral("dmx")) : nullptr;
    // Counts the rows made so far and so is the index of the next one. It falls behind c whenever
    // a channel is skipped.
    int j = 0;
    for (size_t c = 0; dmx && c < dmx->children.size(); ++c) {
        const xml_node& channel = *dmx->children[c];
        if (channel.name != QLatin1String("channel"))
            continue;
        const QString* fn = channel.elementValue(QStringLiteral("function"));
        if (!fn || !controlFunction(*fn))
            continue;
        const QString f = *fn;
        if (f == QLatin1String("spring"))
            first->fountainOn = 1;

        QString text;
        for (const auto& child : channel.children)
            if (child->name == QLatin1String("description")) {
                // The language key is itself translatable, so a translation can pick its own
                // description; plain "en" is the fallback.
                const QString* v = child->elementValue(tr("en"));
                if (!v)
                    v = child->elementValue(QStringLiteral("en"));
                text = v ? *v : QString();
                break;
            }
        if (text.isEmpty())
            if (const xml_elem* colour = channel.element(QStringLiteral("color"))) {
                // Without a description the label is built from function and colour, such as
                // "filter:Red", taking the colour's value if it has no name.
                const QString* name = colour->attribute(QStringLiteral("name"));
                text = f + u':' + (name ? *name : colour->value);
            }

        const QString* nr = channel.attribute(QStringLiteral("nr"));
        // "nr" counts from 1 and i from 0; a channel without "nr" is taken as the first.
        const int i = nr ? fixtureNumber(nr) - 1 : 0;
        const int r = relocation(*first, i);
        int value = shownValue(qint64(first->firstChannel) + i + r);
        int partner = -1;
        QString prefix;
        if (const QString* dbl = channel.elementValue(QStringLiteral("double"))) {
            // The partner is numbered like "nr", from 1; it holds the high byte.
            const int d = fixtureNumber(dbl);
            prefix = tr("Channel %1:%2 : ").arg(i + 1).arg(d);
            partner = d - 1 + relocation(*first, d - 1);
            // Two channels make one 16-bit value: a low byte of 44 and a high byte of 1 show as
            // 300.
            value += 256 * shownValue(qint64(first->firstChannel) + partner);
        } else {
            prefix = tr("Channel %1: ").arg(i + 1);
        }

        // Looks for the function code that the first fixture has on this channel; fnChannel counts
        // from 1, hence the + 1. A channel without a code gets no row, since write() finds its
        // target in each fixture by that code.
        int k = 0;
        while (k < 12 && first->fnChannel[k] != i + r + 1)
            ++k;
        if (k == 12)
            continue;
        // Codes 0, 1 and 2 are the red, green and blue rows that fullColorControl() reads and
        // sets.
        if (k <= 2)
            colorRows[k] = j;
        auto* rowWidget = new designChnls(i + r, partner, value, k, prefix + text, nullptr);
        if (twChnls->rowCount() < j + 1)
            twChnls->setRowCount(j + 1);
        // The table takes ownership of the row widget here.
        twChnls->setCellWidget(j, 0, rowWidget);
        ++j;
    }

    // Enter in a row's value box must not reach a row's colour button or "Quit".
    enter_guard::install(this);
    connect(pbQuit, &QPushButton::pressed, this, &QWidget::close);
    // This return comes before the dialog is listed in the project and before any row is
    // connected; noChannels records the outcome.
    if (j == 0) {
        setWindowTitle(tr("No light control channels!"));
        twChnls->hide();
        noChannels = true;
        return;
    }

    if (vis_project)
        vis_project->ctrlDialogs.append(this);
    twChnls->horizontalHeader()->hide();
    twChnls->verticalHeader()->hide();
    twChnls->setSelectionMode(QAbstractItemView::NoSelection);
    twChnls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twChnls->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twChnls->setColumnWidth(0, dialogWidth - 2);
    for (int r = 0; r < j; ++r)
        twChnls->setRowHeight(r, rowHeight);
    // Everything below the table is placed by the number of rows: three rows give a table 152 high
    // in a window of 186.
    twChnls->setGeometry(0, 0, dialogWidth, rowHeight * j + 2);
    lbListaFx->setGeometry(4, rowHeight * j + 6, elideWidth, 24);
    pbQuit->setGeometry(dialogWidth - 76, rowHeight * j + 5, 72, 27);
    setFixedSize(dialogWidth, rowHeight * j + 36);

    // Connected only after the rows have their starting values, so opening the dialog writes
    // nothing. The captured row number stays right because rows are neither added nor removed
    // later.
    for (int r = 0; r < j; ++r)
        connect(row(r), &designChnls::sendVal, this, [this, r] { sendValue(r); });

    const QFontMetrics metrics(font());
    lbListaFx->setText(metrics.elidedText(tr("Fixtures: ") + line, Qt::ElideRight, elideWidth));
    lbListaFx->setToolTip(tr("Fixtures: ") + line);
    QString title = tr("Light control");
    for (const char* leaf : { "provider", "model", "variant" })
        if (const QString* v = item->elementValue(QLatin1String(leaf)))
            title += QLatin1String(": ") + *v;
    if (!titlePrefix.isEmpty())
        title = titlePrefix + QLatin1String(": ") + title;
    // Cut at the right by the dialog itself, as its fixtures line: the
    // title bar of the narrow window would cut it in the middle, and its
    // start says which fixtures these are.
    setWindowTitle(metrics.elidedText(title, Qt::ElideRight, elideWidth));

    // The light mode at this moment chooses the editor refreshed and
    // whether changes go live.
    const int mode = shownMode();
    if (mode == lmCompound)
        connect(this, &ctrlEffects::aSceneRefresh, this, [] { visWindowHost().refreshEditor(vis_editor::levelSets); });
    else
        connect(this, &ctrlEffects::sceneRefresh, this, [] { visWindowHost().refreshEditor(vis_editor::scenes); });
    if (mode == lmLiveDesign && zr733_controller)
        connect(this, &ctrlEffects::liveNewValue, zr733_controller, &zr733_controller_class::send_new_val);

    // A negative entry means that this colour has no row, and the colour buttons are shown only
    // when all three exist.
    if (colorRows[0] >= 0 && colorRows[1] >= 0 && colorRows[2] >= 0)
        for (int c : colorRows) {
            row(c)->pbColors->show();
            connect(row(c)->pbColors, &QPushButton::clicked, this, &ctrlEffects::fullColorControl);
        }

    // A fixture taken out of the project leaves the dialog; the last one
    // takes the dialog with it.
    if (vis_project) {
        connect(vis_project, &v_project::fixtureRemoved, this, [this](lightEffect* fx) {
            if (fixtures.removeAll(fx) > 0 && fixtures.isEmpty())
                close();
        });
        connect(vis_project, &v_project::projectCleared, this, [this] {
            // The list is emptied first, so that no pointer to a fixture of the cleared project
            // remains while the dialog closes.
            fixtures.clear();
            close();
        });
    }
}

// Stores v for one fixture and returns the indexes written: none if the fixture lacks the
// function, two for a 16-bit row. With v = 300 the low channel gets 44 and the partner 1. The low
// channel is looked up by function code, so fixtures of a group may have it at different places.
QList<int> ctrlEffects::write(const lightEffect& fx, const designChnls& r, int v)
{
    QList<int> written;
    quint8* values = vis_project ? vis_project->dmxValues : nullptr;
    const int low = dmxIndex(fx, r.functionCode);
    if (!values || low < 0)
        return written;
    values[low] = quint8(v & 0xFF);
    written << low;
    if (r.hasPartner()) {
        // The partner lies as far from the row's channel in every fixture
        // of the dialog as in the first one.
        const qint64 high = qint64(low) + r.partnerChannel - r.channel;
        if (high >= 0 && high < dmxChannels) {
            values[high] = quint8((v >> 8) & 0xFF);
            written << int(high);
        }
    }
    return written;
}

void ctrlEffects::sendValue(int r)
{
    const designChnls* rowWidget = row(r);
    if (!rowWidget || !vis_project)
        return;
    const int v = rowWidget->sbValue->value();
    // Read again at every change, whereas the connections keep the mode that build() found.
    const int mode = shownMode();
    const vis_editor editor = mode == lmCompound ? vis_editor::levelSets : vis_editor::scenes;
    const vis_bank_view bank = visWindowHost().bankView(editor);
    bool shownChannel = false;
    // Every index written is sent on its own in live mode, so a 16-bit row sends two per fixture.
    for (const lightEffect* fx : std::as_const(fixtures))
        for (int ch : write(*fx, *rowWidget, v)) {
            if (mode == lmLiveDesign)
                emit liveNewValue(vis_project->scNo, ch);
            // The editor's bank shows ten channels from firstChannel on; a refresh is worthwhile
            // only if one of them was written.
            shownChannel = shownChannel || (ch >= bank.firstChannel && ch <= bank.firstChannel + 9);
        }

    zrVGraph_class* w = visWindow();
    // Runs after all values are stored, and over the whole project rather than just the dialog's
    // fixtures. Placing a light needs the window's scale, mixing its colour does not.
    for (lightEffect* fx : std::as_const(vis_project->fixtures)) {
        fx->mixColor();
        if (w)
            placeLight(fx, w->canvasScale());
    }

    if (mode == lmCompound) {
        // Level sets are numbered in scNo from firstLevelSet on, so the difference is the position
        // within their own bank.
        if (!bank.pageShown || bank.currentItem != vis_project->scNo - shown_item::firstLevelSet)
            return;
        if (shownChannel)
            emit aSceneRefresh();
        // A level set is no scene of the configuration: the controller has
        // nothing to prepare for it.
        return;
    }
    // The values are already stored at this point; only the refresh and the controller's
    // preparation are skipped when another scene or page is shown.
    if (!bank.pageShown || bank.currentItem != vis_project->scNo)
        return;
    if (shownChannel)
        emit sceneRefresh();
    // Not tied to shownChannel: the scene has changed for the controller even if the bank shows
    // none of the written channels.
    if (zr733_controller && vis_project->scNo >= 0 && vis_project->scNo <= shown_item::lastScene)
        zr733_controller->send_sc_prep(vis_project->scNo);
}

void ctrlEffects::fullColorControl()
{
    // row() gives null for a negative index, so a missing colour row is caught by the check below.
    designChnls* rows[3] = { row(colorRows[0]), row(colorRows[1]), row(colorRows[2]) };
    if (!rows[0] || !rows[1] || !rows[2])
        return;
    // A 16-bit row can hold more than 255, which QColor does not accept, so only the low byte
    // counts: 300 enters as 44.
    const QColor now(
        rows[0]->sbValue->value() & 0xFF, rows[1]->sbValue->value() & 0xFF, rows[2]->sbValue->value() & 0xFF, 255);
    QColorDialog chooser(now, this);
    if (prompt().exec(&chooser) != QDialog::Accepted)
        return;
    const QColor c = chooser.selectedColor();
    if (!c.isValid())
        return;
    rows[0]->sbValue->setValue(c.red());
    rows[1]->sbValue->setValue(c.green());
    rows[2]->sbValue->setValue(c.blue());
}
