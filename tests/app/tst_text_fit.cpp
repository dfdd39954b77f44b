// Every text whole in its place, in English and in each compiled language:
// the main window with every page and tab shown, and the windows and
// dialogs the pages open. Each label, button, check box, radio button, tab,
// group title, item view header and cell (every row, also those scrolled
// out of sight, whole against its column and the view's edge) and combo
// item (in the closed box and in its list) is measured in the font the
// widget really draws with, plus the style's margins, and that font must be
// no smaller than the smallest legible size. Whatever does not fit is listed
// with its language, place and widths. Controls that show only after a
// choice (a row, a mode, a box checked) are made to show; the monitoring
// windows are opened from the Views menu against a simulated controller.
// Each spin box shows its special text and its widest value with its
// prefix and suffix whole. A walk chooses every menu entry of the main
// window and of the visualisation window (in design mode and in each light
// mode) and measures every window that opens and every dialog the prompt
// runs, so that a dialog added later is measured without being named.

#include "app/font_substitutes.h"
#include "app/gui_class.h"
#include "app/qt_translation.h"
#include "app/shown_page.h"
#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/events/dtl_widget.h"
#include "editors/events/stl_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/programs/aseq_conf_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "editors/settings/asettings_descs_widget.h"
#include "editors/settings/showdesc_class.h"
#include "link/monitor/monitor_flags.h"
#include "link/monitor/pokaz.h"
#include "model/image_layout.h"
#include "model/zr733_controller_class.h"
#include "resources/init_resources.h"
#include "seams/file_dialog_model.h"
#include "seams/prompt.h"
#include "tests/app/cell_room.h"
#include "tests/app/main_window_test.h"
#include "tests/app/offscreen_screen.h"
#include "tests/app/window_tour.h"
#include "tests/link/monitor_fixture.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/program_translation.h"
#include "tests/visual/project_text.h"
#include "visual/window/ctrl_group.h"
#include "widgets/text_room.h"
#include "xml/xml_node.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {

// The ellipsis Qt's elidedText ends a cut text with.
constexpr QChar ellipsis(0x2026);

// Whether `tip` holds the whole of a text shown as `shown` (which the
// program may have cut with an ellipsis).
bool tipHoldsWhole(const QString& tip, QString shown)
{
    if (shown.endsWith(ellipsis))
        shown.chop(1);
    return !tip.isEmpty() && tip.startsWith(shown);
}

// A spin box shows its text in its line edit, which keeps a margin of 2
// pixels on each side and a pixel for the cursor.
constexpr int lineEditMargin = 2;

// The texts a spin box can show at both ends of its range, as it writes
// them: its special text at its minimum, each number in its locale with its
// prefix and suffix, a time or date in its display format.
QStringList spinBoxTexts(const QAbstractSpinBox* box)
{
    const QLocale locale = box->locale();
    QStringList texts;
    if (const auto* spin = qobject_cast<const QSpinBox*>(box)) {
        for (const int value : { spin->minimum(), spin->maximum() }) {
            QString number = locale.toString(value);
            if (!spin->isGroupSeparatorShown())
                number.remove(locale.groupSeparator());
            texts << spin->prefix() + number + spin->suffix();
        }
    } else if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(box)) {
        for (const double value : { spin->minimum(), spin->maximum() }) {
            QString number = locale.toString(value, 'f', spin->decimals());
            if (!spin->isGroupSeparatorShown())
                number.remove(locale.groupSeparator());
            texts << spin->prefix() + number + spin->suffix();
        }
    } else if (const auto* edit = qobject_cast<const QDateTimeEdit*>(box)) {
        for (const QDateTime& value : { edit->minimumDateTime(), edit->maximumDateTime() })
            texts << locale.toString(value, edit->displayFormat());
    }
    if (!texts.isEmpty() && !box->specialValueText().isEmpty())
        texts.first() = box->specialValueText();
    return texts;
}

// The texts a spin box can show, at both ends of its range (the special
// text at its minimum), each against the room of its line edit.
QStringList spinBoxCuts(const QString& language, const QAbstractSpinBox* spin)
{
    QStringList cuts;
    const auto* edit = spin->findChild<QLineEdit*>();
    if (!edit)
        return cuts;
    const QMargins margins = edit->textMargins();
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * lineEditMargin;
    const QFontMetrics fm(edit->font());
    for (const QString& text : spinBoxTexts(spin)) {
        const int needed = fm.horizontalAdvance(text) + 1;
        if (needed > room)
            cuts << QStringLiteral("%1: %2 spin box \"%3\": needs %4 px, has %5 px")
                        .arg(language, pathOf(spin), text)
                        .arg(needed)
                        .arg(room);
    }
    return cuts;
}

// Collects what does not fit, once each.
class FitCheck
{
public:
    explicit FitCheck(QString language)
        : language(std::move(language))
    {
    }

    void widgetTree(QWidget* top)
    {
        QList<QWidget*> all { top };
        all += top->findChildren<QWidget*>();
        for (QWidget* w : std::as_const(all)) {
            if (!w->isVisible() || w->window() != top->window())
                continue;
            legibleFont(w);
            if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* b = qobject_cast<QPushButton*>(w))
                pushButton(b);
            else if (auto* b = qobject_cast<QToolButton*>(w))
                toolButton(b);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                checkOrRadio(b);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                groupBox(g);
            else if (auto* t = qobject_cast<QTabBar*>(w))
                tabBar(t);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                comboBox(c);
            else if (auto* v = qobject_cast<QAbstractItemView*>(w))
                itemView(v);
            else if (auto* m = qobject_cast<QMenuBar*>(w))
                menuBar(m);
            else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
                for (const QString& cut : spinBoxCuts(language, s))
                    note(cut);
        }
    }

    // A menu as it pops up: every entry whole in the menu's width, and the
    // menu inside the screen.
    void menu(QMenu* m)
    {
        QStyle* style = m->style();
        for (QAction* a : m->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            QString text = a->text();
            QString shortcut;
            if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
                shortcut = text.mid(tab + 1);
                text.truncate(tab);
            } else if (!a->shortcut().isEmpty()) {
                shortcut = a->shortcut().toString(QKeySequence::NativeText);
            }
            QStyleOptionMenuItem opt;
            opt.initFrom(m);
            opt.font = a->font().resolve(m->font());
            opt.fontMetrics = QFontMetrics(opt.font);
            opt.text = a->text();
            opt.menuItemType = a->menu() ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
            opt.checkType = !a->isCheckable()                         ? QStyleOptionMenuItem::NotCheckable
                : a->actionGroup() && a->actionGroup()->isExclusive() ? QStyleOptionMenuItem::Exclusive
                                                                      : QStyleOptionMenuItem::NonExclusive;
            const QFontMetrics fm(opt.font);
            const QSize contents(fm.horizontalAdvance(withoutMnemonic(text)), fm.height());
            const int needed = style->sizeFromContents(QStyle::CT_MenuItem, &opt, contents, m).width()
                + (shortcut.isEmpty() ? 0 : fm.horizontalAdvance(shortcut));
            const int available = m->actionGeometry(a).width();
            if (needed > available)
                report(m, QStringLiteral("menu entry"), withoutMnemonic(text), needed, available);
        }
        const QRect screen = m->screen()->availableGeometry();
        if (!screen.contains(m->geometry()))
            note(QStringLiteral("%1: %2 menu \"%3\" at %4, beyond the screen's %5")
                     .arg(language, pathOf(m), withoutMnemonic(m->title()), QDebug::toString(m->geometry()),
                         QDebug::toString(screen)));
    }

    QStringList findings;
    QString language;

private:
    // A text drawn smaller than the smallest legible size, however well it fits.
    void legibleFont(QWidget* w)
    {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = withoutMnemonic(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = withoutMnemonic(g->title());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = c->currentText();
        if (text.isEmpty())
            return;
        const QFont f = w->font();
        const qreal points = f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pointSizeF();
        if (points >= smallestLegiblePoints)
            return;
        const QString line = QStringLiteral("%1: %2 font of %3 pt, under %4 pt: \"%5\"")
                                 .arg(language, pathOf(w))
                                 .arg(points)
                                 .arg(smallestLegiblePoints)
                                 .arg(text.simplified());
        if (!seen.contains(line)) {
            seen.insert(line);
            findings << line;
        }
    }

    void report(const QWidget* w, const QString& what, const QString& text, int needed, int available)
    {
        note(QStringLiteral("%1: %2 %3 \"%4\": needs %5 px, has %6 px")
                 .arg(language, pathOf(w), what, text)
                 .arg(needed)
                 .arg(available));
    }

    void note(const QString& line)
    {
        if (seen.contains(line))
            return;
        seen.insert(line);
        findings << line;
    }

    void label(QLabel* l)
    {
        const QString text = l->text();
        if (text.isEmpty())
            return;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const bool rich
            = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (l->wordWrap() || rich) {
            // Wrapped and rich texts: their height for the width they have.
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height())
                report(l, QStringLiteral("label height"), text.simplified(), needed, l->height());
            // A word wider than the label is cut, not wrapped.
            if (!rich) {
                const QFontMetrics fm(l->font());
                for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    if (fm.horizontalAdvance(word) > room.width())
                        report(l, QStringLiteral("word"), word, fm.horizontalAdvance(word), room.width());
            }
            if (rich && !l->wordWrap() && l->sizeHint().width() > l->width())
                report(l, QStringLiteral("label"), text.simplified(), l->sizeHint().width(), l->width());
            return;
        }
        const QString shown = l->buddy() ? withoutMnemonic(text) : text;
        const QFontMetrics fm(l->font());
        const int indent = l->indent() > 0 ? l->indent() : 0;
        const int needed = widestLine(fm, shown) + indent;
        if (needed > room.width())
            report(l, QStringLiteral("label"), shown, needed, room.width());
        const int lines = int(shown.count(QLatin1Char('\n'))) + 1;
        const int height = fm.height() + (lines - 1) * fm.lineSpacing();
        if (height > room.height())
            report(l, QStringLiteral("label height"), shown, height, room.height());
    }

    void pushButton(QPushButton* b)
    {
        const QString shown = withoutMnemonic(b->text());
        if (shown.isEmpty())
            return;
        QStyle* style = b->style();
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const int indicator = b->menu() ? style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b) : 0;
        // The style's own margin on both sides, inside the frame.
        const int needed = widestLine(QFontMetrics(b->font()), shown) + icon + indicator
            + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        if (needed > b->width())
            report(b, QStringLiteral("button"), shown, needed, b->width());
    }

    void toolButton(QToolButton* b)
    {
        if (b->text().isEmpty())
            return;
        const QString shown = withoutMnemonic(b->text());
        if (b->icon().isNull() && b->arrowType() == Qt::NoArrow) {
            // Without an icon the text is drawn, centred inside the frame,
            // in any button style, though the size hint of an icon-only
            // style counts no text.
            const int needed = QFontMetrics(b->font()).horizontalAdvance(shown)
                + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            if (needed > b->width())
                report(b, QStringLiteral("tool button"), shown, needed, b->width());
            return;
        }
        if (b->toolButtonStyle() == Qt::ToolButtonIconOnly || b->toolButtonStyle() == Qt::ToolButtonFollowStyle)
            return;
        const QSize hint = b->sizeHint();
        if (hint.width() > b->width())
            report(b, QStringLiteral("tool button"), shown, hint.width(), b->width());
    }

    void checkOrRadio(QAbstractButton* b)
    {
        if (b->text().isEmpty())
            return;
        if (auto* g = qobject_cast<QGroupBox*>(b->parentWidget()))
            insideFrame(g, b);
        const QSize hint = b->sizeHint(); // indicator, spacing and text
        if (hint.width() > b->width())
            report(b, b->inherits("QRadioButton") ? QStringLiteral("radio button") : QStringLiteral("check box"),
                withoutMnemonic(b->text()), hint.width(), b->width());
    }

    void groupBox(QGroupBox* g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (label.right() >= g->width() || label.left() < 0)
            report(g, QStringLiteral("group title"), withoutMnemonic(g->title()), label.width() + label.left(),
                g->width());
    }

    // A check box or radio button in a group box ends inside the box's
    // frame: the frame's line is drawn across a text that reaches it. The
    // button reaches as far as its text, however much wider it is placed.
    void insideFrame(QGroupBox* g, QAbstractButton* b)
    {
        if (g->isFlat())
            return; // a flat box draws no side lines
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.subControls = QStyle::SC_GroupBoxFrame;
        const QRect frame = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
        const QRect inside = frame.adjusted(opt.lineWidth, 0, -opt.lineWidth, 0);
        const int reach = b->x() + qMin(b->width(), b->sizeHint().width());
        if (reach > inside.right() + 1)
            report(b,
                QStringLiteral("%1 against its box's frame")
                    .arg(b->inherits("QRadioButton") ? "radio button" : "check box"),
                withoutMnemonic(b->text()), reach - inside.left(), inside.width());
    }

    // Every title of a menu bar in the bar; what does not fit goes behind
    // the bar's extension button, out of sight.
    void menuBar(QMenuBar* bar)
    {
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect r = bar->actionGeometry(a);
            if (r.isEmpty() || r.right() >= bar->width())
                note(QStringLiteral("%1: %2 menu title \"%3\" out of the bar's %4 px")
                         .arg(language, pathOf(bar), withoutMnemonic(a->text()))
                         .arg(bar->width()));
        }
    }

    void tabBar(QTabBar* t)
    {
        QStyle* style = t->style();
        const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        const QFontMetrics fm(t->font());
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QString shown = withoutMnemonic(t->tabText(i));
            const int icon = t->tabIcon(i).isNull() ? 0 : t->iconSize().width() + 4;
            const int needed = fm.horizontalAdvance(shown) + space + icon;
            const QRect r = t->tabRect(i);
            const int available = qMin(r.right() + 1, t->width()) - qMax(r.left(), 0);
            if (needed > available)
                report(t, QStringLiteral("tab %1").arg(i), shown, needed, available);
        }
    }

    void comboBox(QComboBox* c)
    {
        if (c->count() == 0)
            return;
        QStyle* style = c->style();
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.subControls = QStyle::SC_All;
        const QRect edit = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm(c->font());
        // Any item may become the current one and stand in the closed box.
        for (int i = 0; i < c->count(); ++i) {
            const QString text = c->itemText(i);
            const int icon = c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4;
            const int needed = fm.horizontalAdvance(text) + icon + (c->isEditable() ? 4 : 2);
            if (needed > edit.width())
                report(c, QStringLiteral("combo item %1").arg(i), text, needed, edit.width());
        }
    }

    void header(QAbstractItemView* v, QHeaderView* h)
    {
        if (!h->isVisible() || !h->model())
            return;
        QStyle* style = h->style();
        const int margin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        const bool horizontal = h->orientation() == Qt::Horizontal;
        const int edge = horizontal ? h->viewport()->width() : h->viewport()->height();
        const int count = h->count();
        for (int s = 0; s < count; ++s) {
            if (h->isSectionHidden(s))
                continue;
            const QString text = h->model()->headerData(s, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant f = h->model()->headerData(s, h->orientation(), Qt::FontRole);
            const QFontMetrics fm(f.isValid() ? f.value<QFont>() : h->font());
            const int start = h->sectionViewportPosition(s);
            if (!horizontal && (start >= edge || start + h->sectionSize(s) <= 0))
                continue; // rows out of sight are met by scrolling
            int indicator = 0;
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == s)
                indicator = style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h) + margin / 2;
            const int needed = widestLine(fm, text) + margin + indicator;
            if (!horizontal) {
                if (needed > h->width())
                    report(v, QStringLiteral("row header %1").arg(s), text, needed, h->width());
                continue;
            }
            if (start >= edge)
                continue; // columns out of sight are met by scrolling
            // What the view's edge cuts is cut too.
            const int available = qMin(start + h->sectionSize(s), edge) - qMax(start, 0);
            if (needed > available)
                report(v, QStringLiteral("column header %1").arg(s), text, needed, available);
        }
    }

    // Every row of a view, also the rows scrolled out of sight (once per
    // view; the rows in view each time): the program writes them all
    // (numbers, names, "no description"), and the widest number is often at
    // the end. Each cell's whole text must stand in the room of its column;
    // a text the program cut itself is measured whole, as its tooltip holds
    // it. The test's configurations have no descriptions of the user's, who
    // may type one longer than a list is wide: those rows are cut as typed,
    // never the program's own words.
    void itemView(QAbstractItemView* v)
    {
        if (auto* table = qobject_cast<QTableView*>(v)) {
            header(v, table->horizontalHeader());
            header(v, table->verticalHeader());
        } else if (auto* tree = qobject_cast<QTreeView*>(v)) {
            header(v, tree->header());
        }
        QAbstractItemModel* m = v->model();
        if (!m)
            return;
        const QRect viewport = v->viewport()->rect();
        const QModelIndex root = v->rootIndex();
        const bool everyRow = !rowsReached.contains(v);
        if (everyRow) {
            rowsReached.insert(v);
            // A view made later at the same place is another view.
            QObject::connect(v, &QObject::destroyed, &lifetime, [this, v] { rowsReached.remove(v); });
        }
        for (int r = 0; r < m->rowCount(root); ++r) {
            for (int c = 0; c < m->columnCount(root); ++c) {
                const QModelIndex index = m->index(r, c, root);
                const QRect rect = v->visualRect(index);
                // Columns out of sight are met by scrolling sideways.
                if (!rect.isValid() || rect.right() < viewport.left() || rect.left() > viewport.right()
                    || v->indexWidget(index))
                    continue;
                if (!everyRow && (rect.bottom() < viewport.top() || rect.top() > viewport.bottom()))
                    continue;
                const QString shown = index.data(Qt::DisplayRole).toString();
                if (shown.isEmpty())
                    continue;
                QString text = shown;
                if (shown.endsWith(ellipsis)) {
                    const QString tip = index.data(Qt::ToolTipRole).toString();
                    if (!tipHoldsWhole(tip, shown)) {
                        note(QStringLiteral("%1: %2 column %3 cell \"%4\": cut by the program, whole nowhere")
                                 .arg(language, pathOf(v))
                                 .arg(c)
                                 .arg(shown));
                        continue;
                    }
                    text = tip;
                }
                const CellRoom room = cellRoom(v, index, text);
                if (!room.fits())
                    report(v, QStringLiteral("column %1 cell").arg(c), text, room.needed, room.available);
            }
        }
    }

    QSet<QString> seen;
    QSet<const QObject*> rowsReached;
    QObject lifetime; // ends the watch on the views with the check
};

// The languages: English and each compiled translation.
QStringList languageCodes() { return { "en", "pl", "de", "fr", "it", "es", "ru" }; }

// Brings the tab pages that hold `w` to the front.
void bringForward(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
    QCoreApplication::processEvents();
}

// A small visual project: a library of two models, three fixtures and a group.
QString visualProjectText()
{
    const QString channels = QStringLiteral(
        "   <dmx>\n    <range>4</range>\n"
        "    <channel nr=\"1\">\n     <function>brightness</function>\n     <color>255,0,0</color>\n"
        "     <description>\n      <en>Red</en>\n     </description>\n    </channel>\n"
        "    <channel nr=\"2\">\n     <function>brightness</function>\n     <color>0,255,0</color>\n    </channel>\n"
        "    <channel nr=\"3\">\n     <function>brightness</function>\n     <color>0,0,255</color>\n    </channel>\n"
        "    <channel nr=\"4\">\n     <function>dimmer</function>\n    </channel>\n   </dmx>\n");
    const QString geometry = QStringLiteral(
        "   <geometry shape=\"line\">\n    <width>100</width>\n    <height>20</height>\n   </geometry>\n");
    return QStringLiteral("<project>\n <library>\n"
                          "  <item nr=\"1\">\n   <provider>Provider</provider>\n   <model>Bar</model>\n"
                          "   <variant>v4</variant>\n")
        + geometry + channels
        + QStringLiteral("  </item>\n </library>\n <devices>\n"
                         "  <device nr=\"1\">\n   <geometry>\n    <x>300</x>\n    <y>200</y>\n   </geometry>\n"
                         "   <dmx>10</dmx>\n   <library>1</library>\n   <label>Front</label>\n  </device>\n"
                         "  <device nr=\"2\">\n   <geometry>\n    <x>50</x>\n    <y>60</y>\n   </geometry>\n"
                         "   <dmx>30</dmx>\n   <library>1</library>\n  </device>\n"
                         " </devices>\n <groups>\n  <group>\n   <name>Stage</name>\n   <member>1</member>\n"
                         "  </group>\n </groups>\n</project>\n");
}

// The small project's model under a name as long as real ones are, which
// the light control dialog's title carries after the group or fixture, and
// a named group of its first fixture.
QString longModelProjectText()
{
    QString text = visualProjectText();
    text.replace(QStringLiteral("<model>Bar</model>"), QStringLiteral("<model>Par 64 LED RGB wash</model>"));
    text.replace(
        QRegularExpression(QStringLiteral("<groups>.*</groups>"), QRegularExpression::DotMatchesEverythingOption),
        QStringLiteral("<groups>\n  <group name=\"Stage\">\n   <dev nr=\"1\"></dev>\n  </group>\n </groups>"));
    return text;
}

// The visualisation window over `text` as the Visualisation page opens it,
// in a light mode that lets it open light control dialogs.
struct VisualBench
{
    explicit VisualBench(const QString& text)
    {
        loadProjectText(*vis_project, text);
        window.fieldWidth = 1000;
        window.fieldHeight = 800;
        window.lightMode = lmOffline;
        vis_project->visWindow = &window;
    }
    ~VisualBench() { vis_project->visWindow = nullptr; }

    zrVGraph_class window { nullptr, true };
};
// The target an action of `type` names last, as stored: the last scene,
// program, state ..., for a panel message the last panel and message.
u16 lastTarget(int type)
{
    if (type == action_type::panelMessage)
        return u16(((allPanels - 1) << 8) | 0xFF);
    return u16(qMax(0, targetCount(type) - 1));
}

// The number that names every target of `type`; -1 for a type without.
int everyTarget(int type)
{
    if (type == action_type::panelMessage)
        return (allPanels << 8) | 0xFF;
    return targetCount(type) > 0 ? allTargets : -1;
}

// Every type with every operation code, at its last target and at All:
// every word an action table can write in its Type, No. and Action columns,
// the widest numbers and the combinations without a name among them.
int addEveryAction(action_table& actions, int event)
{
    int added = 0;
    for (int type = 0; type < action_type::count; ++type) {
        for (const int number : { int(lastTarget(type)), everyTarget(type) }) {
            if (number < 0)
                continue;
            for (int operation = 0; operation <= 10; ++operation) {
                const int i = actions.appendAction(event);
                actions.setType(event, i, type);
                actions.setOperation(event, i, operation);
                actions.setNumber(event, i, number);
                ++added;
            }
        }
    }
    return added;
}

// A walk over what a person can open: each menu of a window popped up and
// measured, then each of its entries chosen, and every window that shows
// and every dialog run through the prompt measured as it opens, with every
// tab of it brought forward. Nothing is named: a dialog added later is met
// by the walk of the entry that opens it.
class WindowWalk
{
public:
    WindowWalk(FitCheck& check, FakePrompt& fake)
        : check(check)
    {
        fake.onExec = [this](QDialog* dialog) {
            titles << dialog->windowTitle();
            look(dialog);
        };
    }

    // Each window shown now and not met before.
    void newWindows()
    {
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || qobject_cast<QMenu*>(top) || met.contains(top))
                continue;
            met << top;
            ++windows;
            look(top);
        }
    }

    // Every menu of `bar` with its submenus, popped up where `window`
    // shows it, then every entry chosen but those `skip` keeps out.
    void menus(QWidget* window, QMenuBar* bar, const std::function<bool(QAction*)>& skip)
    {
        QList<QPointer<QAction>> entries;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            if (a->menu())
                collect(window, a->menu(), entries);
            else
                entries << a;
        }
        choose(entries, skip);
    }

    // One menu as it pops up, with its submenus, and its entries chosen.
    void menu(QWidget* window, QMenu* m, const std::function<bool(QAction*)>& skip)
    {
        QList<QPointer<QAction>> entries;
        collect(window, m, entries);
        choose(entries, skip);
    }

    // Measured as it stands: every tab of it brought forward.
    void look(QWidget* w)
    {
        if (!w->isVisible())
            w->show();
        if (!QTest::qWaitForWindowExposed(w))
            check.findings << QStringLiteral("%1: %2 never shown").arg(check.language, pathOf(w));
        // The layouts a changed text asked for come first.
        QCoreApplication::processEvents();
        QSet<QTabWidget*> done;
        visitTabs(w, check, done);
    }

    int windows = 0;
    QStringList titles; // of the dialogs run, in order

private:
    void collect(QWidget* window, QMenu* m, QList<QPointer<QAction>>& entries)
    {
        if (!m->isEnabled() || m->actions().isEmpty())
            return;
        m->popup(window->mapToGlobal(QPoint(10, 10)));
        if (QTest::qWaitForWindowExposed(m))
            check.menu(m);
        m->hide();
        for (QAction* a : m->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            if (a->menu())
                collect(window, a->menu(), entries);
            else
                entries << a;
        }
    }

    void choose(const QList<QPointer<QAction>>& entries, const std::function<bool(QAction*)>& skip)
    {
        for (const QPointer<QAction>& a : entries) {
            // An entry goes with the menu an earlier entry rebuilt.
            if (!a || !a->isEnabled() || !a->isVisible() || skip(a))
                continue;
            a->trigger();
            newWindows();
        }
    }

    FitCheck& check;
    QList<QPointer<QWidget>> met;
};

} // namespace

class TestTextFit : public MainWindowTest
{
    Q_OBJECT
public:
    // The smallest screen the program is used on, a laptop's, where a
    // window that opens maximised or widens itself meets the screen's edge.
    static void initMain() { useOffscreenScreen(QSize(1366, 768)); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindow_data();
    void mainWindow();
    void actionEditors_data();
    void actionEditors();
    void shellDialogs_data();
    void shellDialogs();
    void visualDialogs_data();
    void visualDialogs();
    void choices_data();
    void choices();
    void monitorWindows_data();
    void monitorWindows();
    void groupControl_data();
    void groupControl();
    void lightControlTitle_data();
    void lightControlTitle();
    void fileDialog_data();
    void fileDialog();
    void visualMenus_data();
    void visualMenus();
    void actionWords_data();
    void actionWords();
    void eventTitles_data();
    void eventTitles();
    void descriptionRows_data();
    void descriptionRows();
    void programHeadings_data();
    void programHeadings();
    void compoundScenes_data();
    void compoundScenes();
    void everyWindow_data();
    void everyWindow();

private:
    void languages();
    void install();
    static void verifyFits(FitCheck& check);

    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<FakePrompt> fake;
};

void TestTextFit::initTestCase()
{
    initResources();
    installFontSubstitutes();
    // Qt's file dialog keeps its state in the settings every Qt program
    // shares: the test's go to a place of their own.
    QStandardPaths::setTestModeEnabled(true);
    // The fonts the pages name are drawn in the Liberation fonts.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Shell Dlg"), 10)).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial Narrow"), 10)).family(), QStringLiteral("Liberation Sans Narrow"));
    qInfo("default font: %s, %d pt, in %s", qPrintable(QApplication::font().family()), QApplication::font().pointSize(),
        qPrintable(QFontInfo(QApplication::font()).family()));
}

void TestTextFit::init()
{
    fake = std::make_unique<FakePrompt>();
    openBench();
}

void TestTextFit::cleanup()
{
    closeBench();
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    fake.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTextFit::languages()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : languageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTextFit::install()
{
    QFETCH(QString, language);
    QVERIFY2(installProgramTranslation(translator, QStringLiteral(ZR_QM_DIR), language), qPrintable(language));
}

void TestTextFit::verifyFits(FitCheck& check)
{
    // A list's rows are many: the first findings say enough.
    constexpr int shown = 60;
    for (const QString& line : check.findings.mid(0, shown))
        qWarning("cut: %s", qPrintable(line));
    if (check.findings.size() > shown)
        qWarning("cut: and %d more", int(check.findings.size() - shown));
    QVERIFY2(check.findings.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(check.findings.size())));
}

void TestTextFit::mainWindow_data() { languages(); }

void TestTextFit::mainWindow()
{
    QFETCH(QString, language);
    install();
    // Content where the pages have tables to fill: a program of three steps.
    zr733_controller_class* c = link->object();
    c->programList.setStepCount(0, 3);
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    FitCheck check(language);
    QSet<QTabWidget*> done;
    visitTabs(window, check, done);
    verifyFits(check);
}

void TestTextFit::actionEditors_data() { languages(); }

void TestTextFit::actionEditors()
{
    // The daytime limits editor in its cell and the state limits window, as
    // an event page's action table opens them.
    QFETCH(QString, language);
    install();
    zr733_controller_class* c = link->object();
    for (int event : { evDmxIn, evVirtual, evTimer, evDmxOut, evInput })
        c->actionTable.appendAction(event);
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSet<QTabWidget*> done;
    FitCheck walk(language);
    visitTabs(window, walk, done); // every page made
    aevents_tableview_widget* table = nullptr;
    for (aevents_tableview_widget* t : window->findChildren<aevents_tableview_widget*>()) {
        bringForward(t);
        if (t->isVisible() && t->rowCount() > 0 && t->item(0, aevents_tableview_widget::colDaytime)
            && t->item(0, aevents_tableview_widget::colStates)
            && (t->item(0, aevents_tableview_widget::colDaytime)->flags() & Qt::ItemIsEditable)) {
            table = t;
            break;
        }
    }
    QVERIFY(table);
    FitCheck check(language);
    for (int column : { int(aevents_tableview_widget::colDaytime), int(aevents_tableview_widget::colStates) }) {
        QTableWidgetItem* cell = table->item(0, column);
        QVERIFY(cell);
        table->setCurrentItem(cell);
        table->editItem(cell);
        QCoreApplication::processEvents();
        QWidget* editor = table->indexWidget(table->model()->index(0, column));
        QVERIFY(editor);
        if (auto* dtl = qobject_cast<DTL_widget*>(editor)) {
            check.widgetTree(dtl->window());
            dtl->cbMode->setCurrentIndex(3); // the manual view
            QCoreApplication::processEvents();
            check.widgetTree(dtl->window());
        } else {
            auto* stl = qobject_cast<StL_widget*>(editor);
            QVERIFY(stl);
            QVERIFY(QTest::qWaitForWindowExposed(stl));
            check.widgetTree(stl);
        }
        emit table->itemDelegate()->closeEditor(editor);
        QCoreApplication::processEvents();
    }
    verifyFits(check);
}

void TestTextFit::shellDialogs_data() { languages(); }

void TestTextFit::shellDialogs()
{
    // The main window's own dialogs and the monitor windows.
    QFETCH(QString, language);
    install();
    FitCheck check(language);
    auto look = [&](QWidget* w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        check.widgetTree(w);
    };
    showShellDialogs(look);
    for (int kind : { int(shInputs), int(shDmxIn), int(shDmxOut), int(shStates) }) {
        pokaz p(kind, nullptr);
        look(&p);
    }
    verifyFits(check);
}

void TestTextFit::visualDialogs_data() { languages(); }

void TestTextFit::visualDialogs()
{
    // The visualisation window's dialogs on a small project.
    QFETCH(QString, language);
    install();
    loadProjectText(*vis_project, visualProjectText());
    vis_project->buildHierarchy();
    zrVGraph_class window(nullptr, true);
    window.fieldWidth = 1000;
    window.fieldHeight = 800;
    vis_project->visWindow = &window;
    const auto back = qScopeGuard([] { vis_project->visWindow = nullptr; });
    FitCheck check(language);
    auto look = [&](QWidget* w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        check.widgetTree(w);
    };
    look(&window);
    showVisualDialogs(window, look);
    verifyFits(check);
}

void TestTextFit::choices_data() { languages(); }

void TestTextFit::choices()
{
    // What a page shows only for a choice: the clock page's Sunrise and
    // Sunset rows (with sun events on) and its timer rows, and the tabs made
    // usable by the DMX output events, a remote-control address and the
    // active scenes' box.
    QFETCH(QString, language);
    install();
    zr733_controller_class* c = link->object();
    c->confData[img::sunDelays] = 3;
    c->confData[img::sunDelays + 1] = 0xFE;
    put16(c->confData, img::evGenFrom, 0);
    c->rcAddress = 0;
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    FitCheck check(language);
    QSet<QTabWidget*> done;
    visitTabs(window, check, done); // every page made
    const auto activeScenes = window->findChildren<as_conf_widget*>();
    QVERIFY(!activeScenes.isEmpty());
    for (as_conf_widget* box : activeScenes) {
        bringForward(box);
        box->setChecked(true);
    }
    done.clear();
    visitTabs(window, check, done);
    auto* clock = window->findChild<aevents_clock_widget*>();
    QVERIFY(clock);
    bringForward(clock);
    for (int row : { 0, 1, 2 }) {
        clock->eventList->setCurrentCell(row, 0);
        QCoreApplication::processEvents();
        QCOMPARE(clock->sunDelayLabel->isVisible(), row < 2);
        QCOMPARE(clock->clearButton->isVisible(), row >= 2);
        check.widgetTree(window);
    }
    verifyFits(check);
}

void TestTextFit::monitorWindows_data() { languages(); }

void TestTextFit::monitorWindows()
{
    // Each monitoring window as the Views menu opens it, with its grid and
    // cells, against a connected controller.
    QFETCH(QString, language);
    install();
    link->add(serials::a)->setFirmwareVersion(3, 0, 4);
    TickPacer clock; // the monitoring ticker waits for the test
    gui_class* window = build();
    link->object()->setConnection(true);
    QVERIFY(link->object()->isConnected());
    FitCheck check(language);
    for (QAction* view :
        { window->viewInputsAction, window->viewDmxInAction, window->viewDmxOutAction, window->viewStatesAction }) {
        view->trigger();
        QVERIFY2(view->isChecked(), qPrintable(view->text()));
    }
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* monitor = qobject_cast<pokaz*>(top);
        if (!monitor || !monitor->isVisible())
            continue;
        QVERIFY(QTest::qWaitForWindowExposed(monitor));
        check.widgetTree(monitor);
        ++windows;
    }
    QCOMPARE(windows, 4);
    // The ticker ends before its clock goes.
    clock.release();
    delete w;
    w = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    verifyFits(check);
}

void TestTextFit::groupControl_data() { languages(); }

void TestTextFit::groupControl()
{
    // The group management dialog as the visualisation window opens it, for
    // the project and for a fixture, and after each button that changes
    // what it shows, pressed as a person does: an unnamed group created and
    // chosen, every fixture added, the selection copied, the members
    // removed, every group removed.
    QFETCH(QString, language);
    install();
    VisualBench bench(visualProjectText());
    bench.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    FitCheck check(language);
    for (lightEffect* fixture : { static_cast<lightEffect*>(nullptr), fixtureNr(*vis_project, 2) }) {
        ModiGrp_class dialog(fixture, &bench.window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        check.widgetTree(&dialog);
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*> {
                 dialog.pbCreate, dialog.tbAddAll, dialog.tbSelect, dialog.tbClear, dialog.pbDelAll }) {
            QTest::mouseClick(button, Qt::LeftButton);
            check.widgetTree(&dialog);
        }
    }
    verifyFits(check);
}

void TestTextFit::lightControlTitle_data() { languages(); }

void TestTextFit::lightControlTitle()
{
    // The light control dialogs of a fixture, of the selection and of a
    // named group, opened as the visualisation window opens them: the
    // window manager would cut a title longer than the narrow window in its
    // middle, so the dialog cuts it at the right to 225 pixels in its own
    // font, and the group or fixture at its start stays whole.
    QFETCH(QString, language);
    install();
    VisualBench bench(longModelProjectText());
    bench.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    QList<std::pair<ctrlEffects*, QString>> dialogs; // each with the name its title begins with
    const auto opened = [&](const QString& name) {
        auto* d = qobject_cast<ctrlEffects*>(vis_project->ctrlDialogs.value(vis_project->ctrlDialogs.size() - 1));
        QVERIFY2(d && (dialogs.isEmpty() || d != dialogs.last().first), qPrintable(name));
        dialogs.append({ d, name });
    };
    lightEffect* single = fixtureNr(*vis_project, 2);
    QVERIFY(single);
    bench.window.designFxt(single);
    opened(QCoreApplication::translate("ctrlEffects", "Fixture %1").arg(2));
    for (lightEffect* fx : std::as_const(vis_project->fixtures))
        fx->selected = true;
    bench.window.buildControlGroups();
    QCOMPARE(vis_project->ctrlGroups.size(), 2); // the selection and "Stage"
    for (ctrlGroup* group : std::as_const(vis_project->ctrlGroups)) {
        group->action->trigger();
        opened(group->name);
    }
    QStringList faults;
    const QString model = QStringLiteral(": Provider: Par 64 LED RGB wash: v4");
    for (const auto& [dialog, name] : std::as_const(dialogs)) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString whole
            = name + QStringLiteral(": ") + QCoreApplication::translate("ctrlEffects", "Light control") + model;
        const QFontMetrics metrics(dialog->font());
        QVERIFY2(metrics.horizontalAdvance(whole) > 225, qPrintable(whole)); // a title to cut
        const QString title = dialog->windowTitle();
        QString shown = title;
        if (shown.endsWith(ellipsis))
            shown.chop(1);
        if (metrics.horizontalAdvance(title) > 225)
            faults << QStringLiteral("%1: \"%2\" is %3 px wide")
                          .arg(language, title)
                          .arg(metrics.horizontalAdvance(title));
        if (!title.endsWith(ellipsis) || !whole.startsWith(shown))
            faults << QStringLiteral("%1: \"%2\" is not \"%3\" cut at the right").arg(language, title, whole);
        if (!title.startsWith(name + QStringLiteral(": ")))
            faults << QStringLiteral("%1: \"%2\" does not begin with \"%3\" whole").arg(language, title, name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTextFit::fileDialog_data() { languages(); }

void TestTextFit::fileDialog()
{
    // Qt's file dialog as File > Open and File > Save run it, in Qt's own
    // translation of the language, over a folder of configurations, with the
    // side bar at the narrowest width the settings every Qt program shares
    // may hold (left by another program, or by this one in another
    // language), at the size it opens with: every entry of the side bar
    // whole; every file type whole in the closed box; the detail view's
    // headers, names, sizes, types and dates whole, with no bar to scroll
    // sideways; the dialog inside the screen's available area; and the side
    // bar's width the settings held before the dialog in them again after.
    QFETCH(QString, language);
    install();
    QVERIFY(installQtTranslation(language));
    const auto back = qScopeGuard([] { removeQtTranslation(); });
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Archive")));
    // Files that both the open and the save dialogs list, with two digits
    // in every part of their date and sizes in kilobytes.
    const QDateTime modified(QDate(2026, 12, 28), QTime(20, 58));
    const QStringList files { QStringLiteral("Spring concert 2026.cfg733"), QStringLiteral("Theatre rig.zrg"),
        QStringLiteral("Club.cfg733") };
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(150000, 'x'));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const auto text = [](const char* source) { return QCoreApplication::translate("right_panel_widget", source); };
    const QString openFilter = text("Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)");
    const QString saveFilter = text("Orvanta project description (*.cfg733;*.zrg)") + QStringLiteral(";;")
        + text("Orvanta 733 old-style config (*.cfg)") + QStringLiteral(";;") + text("All files (*)");
    const QString sideBarWidth = QStringLiteral("FileDialog/sidebarWidth");
    FitCheck check(language);
    // The dialog, shown over the folder until its rows are in: the side
    // bar's narrowest width, and what `measured` finds whole or cut.
    const auto run = [&](bool save, FitCheck* measured, int& narrowest) {
        QFileDialog dialog(
            nullptr, QStringLiteral("caption"), folder.path(), qtFileFilter(save ? saveFilter : openFilter));
        prepareFileDialog(dialog, save, nullptr);
        dialog.show();
        const auto close = qScopeGuard([&] { dialog.reject(); });
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* details = dialog.findChild<QTreeView*>();
        QVERIFY(sideBar && sideBar->isVisible() && types && types->isVisible() && details && details->isVisible());
        QVERIFY(sideBar->model()->rowCount(sideBar->rootIndex()) > 0);
        narrowest = sideBar->minimumSizeHint().width();
        QTRY_COMPARE(details->model()->rowCount(details->rootIndex()), int(files.size()) + 1);
        // The header fits its columns to the rows on a zero timer, and the
        // dialog its width to the columns after.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        if (!measured)
            return;
        measured->widgetTree(sideBar);
        measured->widgetTree(types);
        measured->widgetTree(details);
        const QString which = save ? QStringLiteral("save") : QStringLiteral("open");
        if (details->horizontalScrollBar()->isVisible())
            measured->findings << QStringLiteral("%1: %2 dialog's %3 with a bar to scroll sideways")
                                      .arg(language, which, pathOf(details));
        const QRect area = dialog.screen()->availableGeometry();
        if (!area.contains(dialog.frameGeometry()))
            measured->findings << QStringLiteral("%1: %2 dialog's frame %3 outside %4")
                                      .arg(language, which, QDebug::toString(dialog.frameGeometry()),
                                          QDebug::toString(area));
    };
    for (const bool save : { false, true }) {
        // A first dialog leaves the whole state Qt keeps.
        int narrowest = 0;
        run(save, nullptr, narrowest);
        QVERIFY(!QTest::currentTestFailed() && narrowest > 0);
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(sideBarWidth, narrowest);
        int again = 0;
        run(save, &check, again);
        QVERIFY(!QTest::currentTestFailed());
        // Gone, the dialog has written its state there.
        QCOMPARE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).value(sideBarWidth).toInt(), narrowest);
    }
    verifyFits(check);
}

void TestTextFit::visualMenus_data() { languages(); }

void TestTextFit::visualMenus()
{
    // The visualisation window as the Visualisation page opens it, its menu
    // titles in its bar, and each of its menus popped up as a person opens
    // it: the bar's menus with their submenus, "Select group" with the
    // project's group, the light control by groups menu with the selection
    // and a named group, and the fixture's and the canvas' menus.
    QFETCH(QString, language);
    install();
    VisualBench bench(longModelProjectText());
    for (lightEffect* fx : std::as_const(vis_project->fixtures))
        fx->selected = true;
    bench.window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    bench.window.buildControlGroups();
    QCOMPARE(vis_project->ctrlGroups.size(), 2); // the selection and "Stage"
    bench.window.makeMenuSelGroup(bench.window.menuSelect->menuAction());
    QCOMPARE(bench.window.menuSelect_group->actions().size(), 1);
    FitCheck check(language);
    check.widgetTree(&bench.window);
    QList<QMenu*> menus { bench.window.fixtureMenu, bench.window.canvasMenu };
    for (QAction* title : bench.window.menuBar()->actions())
        if (title->menu() && title->isVisible())
            menus << title->menu();
    for (int i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i];
        for (QAction* entry : menu->actions())
            if (entry->menu() && entry->isVisible())
                menus << entry->menu();
        menu->popup(bench.window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        check.menu(menu);
        menu->hide();
    }
    QVERIFY(menus.contains(bench.window.groupControlMenu));
    verifyFits(check);
}

void TestTextFit::actionWords_data() { languages(); }

void TestTextFit::actionWords()
{
    // The action table of every events page and of the sequences page with
    // every type and operation at the last target and at All, and its cell
    // editors opened as a double click opens them: the type list of the
    // page, and the target and operation editors of every type.
    QFETCH(QString, language);
    install();
    zr733_controller_class* c = link->object();
    // Every page usable: a remote-control address with key 1 learnt, input
    // 1 in use, the whole range of DMX output events.
    c->rcAddress = 0;
    c->rcKeyCodes[0] = 0;
    puti32(c->confData, img::inputTypes, 0);
    put16(c->confData, img::evGenFrom, 0);
    put16(c->confData, img::evGenTo, img::channelCount - 1);
    // The first event of each page, shown when the page opens; on the
    // remote-control page key 1 "pressed", which also offers Enabling and
    // Save show.
    int rows = 0;
    for (int event : { evInput, evDmxIn, evSunrise, evVirtual, evDelay, evRcu, evDmxOut })
        rows = addEveryAction(c->actionTable, event);
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    FitCheck check(language);
    auto measure = [&](aevents_tableview_widget* table) {
        bringForward(table);
        QVERIFY(table->isVisible());
        QCOMPARE(table->rowCount(), rows);
        check.widgetTree(table);
        auto open = [&](int row, int column) -> QWidget* {
            QTableWidgetItem* cell = table->item(row, column);
            table->scrollToItem(cell);
            table->setCurrentItem(cell);
            table->editItem(cell);
            QCoreApplication::processEvents();
            return table->indexWidget(table->model()->index(row, column));
        };
        for (int row = 0; row < table->rowCount(); ++row) {
            const action_rec* a = c->actionTable.action(table->event, table->actionOfRow(row));
            QVERIFY(a);
            // One row of each type at its last target and one at All: the
            // lists of the editors differ by these, not by the operation.
            QList<int> columns;
            if (row == 0)
                columns << aevents_tableview_widget::colType;
            if (a->operation() == 4 && a->type() != action_type::activeScenes)
                columns << aevents_tableview_widget::colNumber << aevents_tableview_widget::colAction;
            for (const int column : std::as_const(columns)) {
                QWidget* editor = open(row, column);
                QVERIFY2(editor, qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
                QVERIFY(editor->isVisible());
                check.widgetTree(editor); // a spin box with its texts
                emit table->itemDelegate()->closeEditor(editor);
                QCoreApplication::processEvents();
            }
        }
    };
    for (aevents_page_frame* page : std::initializer_list<aevents_page_frame*> { window->inputEventsPage,
             window->dmxInEventsPage, window->clockEventsPage, window->internalEventsPage, window->delayedEventsPage,
             window->rcEventsPage, window->dmxOutEventsPage }) {
        measure(page->actionPane->table);
        if (QTest::currentTestFailed())
            return;
    }
    // The sequences page's table at the start of the first sequence, given
    // a step (the step takes the first delay, whose page was measured).
    aseq_settings_widget* sequences = window->sequenceEditor;
    bringForward(sequences);
    sequences->sequenceList->setCurrentCell(0, 0);
    sequences->stepCountBox->setValue(1);
    sequences->stepTable->setCurrentIndex(sequences->stepTable->model()->index(0, 0));
    QCOMPARE(sequences->actionPane->currentEvent, evSequence);
    addEveryAction(c->actionTable, evSequence);
    sequences->actionPane->refresh();
    measure(sequences->actionPane->table);
    if (QTest::currentTestFailed())
        return;
    verifyFits(check);
}

void TestTextFit::eventTitles_data() { languages(); }

void TestTextFit::eventTitles()
{
    // The title above the actions of every events page and of the sequences
    // editor, for the last events of each list: the widest numbers, with
    // each of their words (On and Off, pressed, repeated and released).
    QFETCH(QString, language);
    install();
    zr733_controller_class* c = link->object();
    c->rcAddress = 0;
    put16(c->confData, img::evGenFrom, 0);
    put16(c->confData, img::evGenTo, img::channelCount - 1);
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    FitCheck check(language);
    for (aevents_page_frame* page : std::initializer_list<aevents_page_frame*> { window->inputEventsPage,
             window->dmxInEventsPage, window->clockEventsPage, window->internalEventsPage, window->delayedEventsPage,
             window->rcEventsPage, window->dmxOutEventsPage }) {
        bringForward(page);
        const int rows = page->eventList->rowCount();
        QVERIFY(rows >= 48);
        for (int row = rows - 3; row < rows; ++row) {
            page->eventList->setCurrentCell(row, 0);
            QCoreApplication::processEvents();
            QCOMPARE(page->eventList->currentRow(), row);
            check.widgetTree(page->titleLabel);
        }
    }
    aseq_settings_widget* sequences = window->sequenceEditor;
    bringForward(sequences);
    sequences->sequenceList->setCurrentCell(img::sequenceCount - 1, 0);
    QCoreApplication::processEvents();
    QCOMPARE(sequences->currentSequence, img::sequenceCount - 1);
    check.widgetTree(sequences->titleLabel);
    verifyFits(check);
}

void TestTextFit::descriptionRows_data() { languages(); }

void TestTextFit::descriptionRows()
{
    // Settings > Descriptions: every row of every category, chosen as a
    // person chooses it, up to the last and widest number.
    QFETCH(QString, language);
    install();
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    asettings_descs_widget* page = window->descriptionsPage;
    bringForward(page);
    FitCheck check(language);
    for (int category = 0; category < asettings_descs_widget::categoryCount; ++category) {
        page->categoryCombo->setCurrentIndex(category);
        QCoreApplication::processEvents();
        QCOMPARE(page->descTable->item(page->descTable->rowCount() - 1, 0)->text(),
            page->rowLabel(category, page->descTable->rowCount() - 1));
        // The same view with other rows: a check of its own measures them all.
        FitCheck rows(language);
        rows.widgetTree(page->descTable);
        check.findings += rows.findings;
    }
    verifyFits(check);
}

void TestTextFit::programHeadings_data() { languages(); }

void TestTextFit::programHeadings()
{
    // The Programs page's tabs with the last program chosen, whose number
    // is the widest its headings show, in the language's own words.
    QFETCH(QString, language);
    install();
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    aprogram_settings_widget* editor = window->programEditor;
    bringForward(editor->editorTabs);
    QTableWidget* programs = editor->programTable;
    programs->setCurrentCell(programs->rowCount() - 1, 0);
    QCOMPARE(programs->rowCount(), 512);
    FitCheck check(language);
    QSet<QTabWidget*> done;
    visitTabs(editor->editorTabs->parentWidget(), check, done);
    QString heading = QStringLiteral("Program: %1");
    if (translator) {
        heading = translator->translate("aprogram_settings_widget", "Program: %1");
        QVERIFY2(!heading.isEmpty(), "the heading has no translation");
    }
    QCOMPARE(editor->groupProgramLabel->text(), heading.arg(512));
    QCOMPARE(editor->copyProgramLabel->text(), heading.arg(512));
    verifyFits(check);
}

void TestTextFit::compoundScenes_data() { languages(); }

void TestTextFit::compoundScenes()
{
    // Every tab with active scenes on and their first scene, first internal
    // event and control channel set: the compound scenes edition enabled,
    // its range table and headers shown.
    QFETCH(QString, language);
    install();
    u8* d = link->object()->confData;
    put16(d, img::asFirstScene, 100);
    put16(d, img::asFirstEvent, 1100);
    put16(d, img::asControlChannel, 9);
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->tabWidget_actives->isTabEnabled(atCompound));
    FitCheck check(language);
    QSet<QTabWidget*> done;
    visitTabs(window, check, done);
    QVERIFY(window->activeScenesEdit.made());
    verifyFits(check);
}

void TestTextFit::everyWindow_data() { languages(); }

void TestTextFit::everyWindow()
{
    // Every window and dialog a menu entry opens, met by choosing each entry
    // of the main window's menus, then of the visualisation window's in
    // design mode and in each light mode, with a selection, a named group
    // and a fixture to act on: each window as it shows, each dialog as the
    // prompt runs it, every text of them whole (spin boxes with their
    // special texts and widest values).
    QFETCH(QString, language);
    install();
    loadProjectText(*vis_project, longModelProjectText());
    vis_project->buildHierarchy();
    // A controller connected, for the monitoring windows of the Views menu.
    link->add(serials::a)->setFirmwareVersion(3, 0, 4);
    TickPacer clock; // the monitoring ticker waits for the test
    gui_class* window = build();
    link->object()->setConnection(true);
    QVERIFY(link->object()->isConnected());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    FitCheck check(language);
    WindowWalk walk(check, link->prompts); // the prompt in force
    QSet<QTabWidget*> done;
    visitTabs(window, check, done); // every page made
    // Leaving the program and another language are not windows to measure.
    QList<QAction*> kept { window->exitAction };
    kept += window->languageMenu->actions();
    walk.menus(window, window->menuBar(), [&](QAction* a) { return kept.contains(a); });
    // The Views menu opened the visualisation window and closed it with the
    // other windows: it opens again for its own menus.
    QVERIFY2(walk.windows >= 6, qPrintable(QString::number(walk.windows))); // main, monitors, visualisation
    window->designModeAction->trigger();
    auto* vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY2(vis && vis->isVisible(), "the visualisation window opened from the main window's menu");
    const auto back = qScopeGuard([] { vis_project->visWindow = nullptr; });
    // Closing it, a fixture removed and the modes (walked one by one below)
    // are left out of the entries chosen.
    QList<QAction*> visKept { vis->actionClose, vis->actRemove, vis->actionSwitch_mode };
    visKept += vis->lightModeGroup->actions();
    const auto skip = [&](QAction* a) { return visKept.contains(a); };
    const auto everyEntry = [&] {
        for (lightEffect* fx : std::as_const(vis_project->fixtures))
            fx->selected = true;
        if (!vis->designMode)
            vis->buildControlGroups();
        walk.look(vis);
        walk.menus(vis, vis->menuBar(), skip);
        if (!vis->designMode)
            return;
        // A right click on a fixture or the canvas offers these in design
        // mode.
        vis->contextFixture = fixtureNr(*vis_project, 1);
        walk.menu(vis, vis->fixtureMenu, skip);
        walk.menu(vis, vis->canvasMenu, skip);
    };
    // The light modes first: a fixture added in design mode is incomplete,
    // which keeps the window from leaving design mode.
    for (const bool design : { false, true }) {
        if (design != vis->designMode)
            vis->actionSwitch_mode->trigger();
        QCOMPARE(vis->designMode, design);
        if (design) {
            everyEntry();
            continue;
        }
        for (QAction* mode : vis->lightModeGroup->actions()) {
            if (!mode->isEnabled())
                continue;
            mode->trigger();
            walk.newWindows();
            everyEntry();
        }
    }
    // The walk met the light control windows and, in the compound mode, the
    // scene choice dialog's level-set variant.
    QVERIFY2(walk.windows >= 7, qPrintable(QString::number(walk.windows)));
    QVERIFY2(walk.titles.contains(QCoreApplication::translate("scNoDlg", "Choose range and mode")),
        qPrintable(walk.titles.join(QStringLiteral(", "))));
    // The ticker ends before its clock goes.
    clock.release();
    vis_project->visWindow = nullptr;
    delete w;
    w = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    verifyFits(check);
}

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
