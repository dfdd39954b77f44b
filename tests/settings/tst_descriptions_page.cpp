// The descriptions browser on the real configuration object: its controls,
// the labels of every category, which description array each category
// edits, and edits made in the table the way a user makes them.

#include "editors/settings/asettings_descs_widget.h"
#include "editors/settings/showdesc_class.h"
#include "model/zr733_controller_class.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The page on a configuration object whose every description says where it
// lives ("scene 12", "event 2048").
struct DescsPage
{
    zr733_controller_class o;
    QWidget host;
    asettings_descs_widget* page = nullptr;
    showDesc_class* table = nullptr;

    DescsPage()
    {
        zr733_controller = &o;
        name(o.stateDesc, "state");
        name(o.panelDesc, "panel");
        name(o.inputDesc, "input");
        name(o.rcKeyDesc, "key");
        name(o.sceneDesc, "scene");
        name(o.maskDesc, "mask");
        name(o.programDesc, "program");
        name(o.eventDesc, "event");
        host.resize(850, 650);
        page = new asettings_descs_widget(&host);
        table = page->descTable;
        host.show();
    }
    ~DescsPage() { zr733_controller = nullptr; }

    template <size_t N> static void name(std::array<QString, N>& a, const char* what)
    {
        for (size_t i = 0; i < N; ++i)
            a[i] = QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(i);
    }

    // Opens the editor of a description, types or sets the text, and
    // commits it with Return. False when no line edit opened.
    bool edit(int row, const QString& text, bool typed = true)
    {
        table->scrollToItem(table->item(row, 1));
        table->setCurrentCell(row, 1);
        table->editItem(table->item(row, 1));
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        if (!editor)
            return false;
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        if (typed)
            QTest::keyClicks(editor, text);
        else
            editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes the editor from a queued call.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    // The description array entry a category row stands for, by its name.
    QString* entry(const QString& array, int index)
    {
        if (array == QLatin1String("stateDesc"))
            return &o.stateDesc[size_t(index)];
        if (array == QLatin1String("panelDesc"))
            return &o.panelDesc[size_t(index)];
        if (array == QLatin1String("inputDesc"))
            return &o.inputDesc[size_t(index)];
        if (array == QLatin1String("rcKeyDesc"))
            return &o.rcKeyDesc[size_t(index)];
        if (array == QLatin1String("sceneDesc"))
            return &o.sceneDesc[size_t(index)];
        if (array == QLatin1String("maskDesc"))
            return &o.maskDesc[size_t(index)];
        if (array == QLatin1String("programDesc"))
            return &o.programDesc[size_t(index)];
        return &o.eventDesc[size_t(index)];
    }
    int size(const QString& array) const
    {
        const QHash<QString, int> sizes = { { "stateDesc", 68 }, { "panelDesc", 14 }, { "inputDesc", 24 },
            { "rcKeyDesc", 64 }, { "sceneDesc", 3072 }, { "maskDesc", 256 }, { "programDesc", 512 } };
        return sizes.value(array, evCount);
    }
};

} // namespace

class TestDescriptionsPage : public QObject
{
    Q_OBJECT
private slots:
    void controls();
    void labels_data();
    void labels();
    void categories_data();
    void categories();
    void editsAsTyped();
    void editThenClickElsewhere();
    void editThenChooseCategory();
    void refill();
};

void TestDescriptionsPage::controls()
{
    DescsPage t;
    QCOMPARE(t.page->categoryLabel->text(), QStringLiteral("Choose description category: "));
    QCOMPARE(t.page->categoryLabel->geometry(), QRect(100, 20, 300, 21));
    QVERIFY(t.page->categoryLabel->alignment() & Qt::AlignRight);
    QCOMPARE(t.page->categoryCombo->geometry(), QRect(410, 20, 320, 21));
    QStringList names;
    for (int i = 0; i < t.page->categoryCombo->count(); ++i)
        names << t.page->categoryCombo->itemText(i);
    QCOMPARE(names,
        QStringList({ "States", "Panels", "Inputs", "RCU inputs", "Scenes", "Masks", "Programs", "Timers",
            "Delays ( Events: delay end )", "Sequences ( Events: sequence start )", "Events: DMX input",
            "Events: DMX output", "Events: internal", "Events: input state changed", "Events: RCU keys events" }));
    QCOMPARE(t.page->categoryCombo->currentIndex(), 0);
    QCOMPARE(t.table->geometry(), QRect(35, 60, 765, 565));
    QCOMPARE(t.table->columnCount(), 2);
    QCOMPARE(t.table->rowCount(), 68);
    QCOMPARE(t.table->columnWidth(0), 180);
    QCOMPARE(t.table->columnWidth(1), 530);
    QCOMPARE(t.table->horizontalHeaderItem(0)->text(), QStringLiteral("Item"));
    QCOMPARE(t.table->horizontalHeaderItem(1)->text(), QStringLiteral("Description"));
    QCOMPARE(t.table->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(t.table->currentRow(), 0);
    QCOMPARE(t.table->currentColumn(), 1);
    QCOMPARE(t.table->item(67, 1)->text(), QStringLiteral("state 67"));

    // The "Item" column opens no editor.
    t.table->editItem(t.table->item(2, 0));
    QVERIFY(!t.table->viewport()->findChild<QLineEdit*>());
}

void TestDescriptionsPage::labels_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    const struct
    {
        int category, row;
        const char* label;
    } rows[] = {
        { 0, 0, "State A1" },
        { 0, 3, "State A4" },
        { 0, 4, "State B1" },
        { 0, 11, "State B8" },
        { 0, 12, "State C1" },
        { 0, 67, "State I8" },
        { 1, 13, "Panel 14" },
        { 2, 0, "Input 1" },
        { 3, 63, "Button 64" },
        { 4, 3071, "Scene 3072" },
        { 5, 255, "Mask 256" },
        { 6, 0, "Program 1" },
        { 7, 0, "Timer 1" },
        { 8, 511, "Delay 512" },
        { 9, 127, "Sequence 128" },
        { 10, 0, "Channel 1: on" },
        { 10, 1, "Channel 1: off" },
        { 10, 1023, "Channel 512: off" },
        { 11, 2, "Channel 2: on" },
        { 12, 1023, "Internal event 1024" },
        { 13, 0, "Input 1: on" },
        { 13, 47, "Input 24: off" },
        { 14, 0, "Btn 1: pressed" },
        { 14, 1, "Btn 1: repeated" },
        { 14, 2, "Btn 1: released" },
        { 14, 191, "Btn 64: released" },
    };
    for (const auto& r : rows)
        QTest::addRow("%d/%d", r.category, r.row) << r.category << r.row << QString::fromLatin1(r.label);
}

void TestDescriptionsPage::labels()
{
    QFETCH(int, category);
    QFETCH(int, row);
    QFETCH(QString, label);
    DescsPage t;
    t.page->categoryCombo->setCurrentIndex(category);
    QCOMPARE(t.table->item(row, 0)->text(), label);
}

void TestDescriptionsPage::categories_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("first");
    QTest::newRow("states") << 0 << 68 << "stateDesc" << 0;
    QTest::newRow("panels") << 1 << 14 << "panelDesc" << 0;
    // The same descriptions the inputs page shows.
    QTest::newRow("inputs") << 2 << 24 << "inputDesc" << 0;
    QTest::newRow("RCU inputs") << 3 << 64 << "rcKeyDesc" << 0;
    QTest::newRow("scenes") << 4 << 3072 << "sceneDesc" << 0;
    QTest::newRow("masks") << 5 << 256 << "maskDesc" << 0;
    QTest::newRow("programs") << 6 << 512 << "programDesc" << 0;
    // Row 0 is the sunrise event.
    QTest::newRow("timers") << 7 << 1024 << "eventDesc" << 2048;
    QTest::newRow("delays") << 8 << 512 << "eventDesc" << 4096;
    QTest::newRow("sequences") << 9 << 128 << "eventDesc" << 4608;
    QTest::newRow("DMX input") << 10 << 1024 << "eventDesc" << 0;
    QTest::newRow("DMX output") << 11 << 1024 << "eventDesc" << 3072;
    QTest::newRow("internal") << 12 << 1024 << "eventDesc" << 1024;
    QTest::newRow("input events") << 13 << 48 << "eventDesc" << 4928;
    QTest::newRow("key events") << 14 << 192 << "eventDesc" << 4736;
}

// Each category lists its own descriptions, and an edit of its first and
// last rows reaches exactly those entries of its array.
void TestDescriptionsPage::categories()
{
    QFETCH(int, category);
    QFETCH(int, rows);
    QFETCH(QString, array);
    QFETCH(int, first);
    DescsPage t;
    t.page->categoryCombo->setCurrentIndex(category);
    QCOMPARE(t.table->rowCount(), rows);
    QCOMPARE(t.table->category, category);
    QCOMPARE(t.table->currentRow(), 0);
    QCOMPARE(t.table->currentColumn(), 1);
    QCOMPARE(t.table->item(0, 1)->text(), *t.entry(array, first));
    QCOMPARE(t.table->item(rows - 1, 1)->text(), *t.entry(array, first + rows - 1));

    const int last = rows - 1;
    QVERIFY(t.edit(0, QStringLiteral("first edited")));
    QVERIFY(t.edit(last, QStringLiteral("last edited")));
    QCOMPARE(t.table->item(0, 1)->text(), QStringLiteral("first edited"));
    QCOMPARE(t.table->item(last, 1)->text(), QStringLiteral("last edited"));
    // Those two entries of the array changed, no other description did.
    const QString base = array.chopped(4) == QLatin1String("rcKey") ? QStringLiteral("key") : array.chopped(4);
    for (int i = 0; i < t.size(array); ++i) {
        const QString expected = i == first ? QStringLiteral("first edited")
            : i == first + last             ? QStringLiteral("last edited")
                                            : QStringLiteral("%1 %2").arg(base).arg(i);
        QCOMPARE(*t.entry(array, i), expected);
    }
}

// What is typed is stored: blanks around it and any length.
void TestDescriptionsPage::editsAsTyped()
{
    DescsPage t;
    t.page->categoryCombo->setCurrentIndex(2);
    QVERIFY(t.edit(5, QStringLiteral("  door contact  ")));
    QCOMPARE(t.o.inputDesc[5], QStringLiteral("  door contact  "));
    const QString longText(40000, QLatin1Char('x'));
    QVERIFY(t.edit(6, longText, false));
    QCOMPARE(t.o.inputDesc[6], longText);
    QVERIFY(t.edit(7, QString()));
    QCOMPARE(t.o.inputDesc[7], QString());
}

// Clicking another row ends an edit: the edited row takes the text, the
// clicked row keeps its own.
void TestDescriptionsPage::editThenClickElsewhere()
{
    DescsPage t;
    // Click the cell, then F2 to edit it.
    QTest::mouseClick(t.table->viewport(), Qt::LeftButton, {}, t.table->visualItemRect(t.table->item(3, 1)).center());
    QTest::keyClick(t.table, Qt::Key_F2);
    auto* editor = t.table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("changed"));
    const QRect other = t.table->visualItemRect(t.table->item(9, 1));
    QTest::mouseClick(t.table->viewport(), Qt::LeftButton, {}, other.center());
    QCOMPARE(t.o.stateDesc[3], QStringLiteral("changed"));
    QCOMPARE(t.table->item(3, 1)->text(), QStringLiteral("changed"));
    QCOMPARE(t.table->item(9, 1)->text(), QStringLiteral("state 9"));
    QCOMPARE(t.o.stateDesc[9], QStringLiteral("state 9"));
}

// A description typed in the table and not confirmed, then another category
// chosen from the combo box's list: the text is stored for the row it
// was typed in, in the category it was typed in.
void TestDescriptionsPage::editThenChooseCategory()
{
    DescsPage t;
    t.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.host));
    const QPoint cell = t.table->visualItemRect(t.table->item(3, 1)).center();
    QTest::mouseClick(t.table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(t.table->viewport(), Qt::LeftButton, {}, cell);
    auto* editor = t.table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Smoke machine"));

    QComboBox* combo = t.page->categoryCombo;
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* popup = combo->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(combo->currentIndex(), 1);

    QCOMPARE(t.o.stateDesc[3], QStringLiteral("Smoke machine"));
    QCOMPARE(t.o.panelDesc[3], QStringLiteral("panel 3"));
    QCOMPARE(t.table->item(3, 1)->text(), QStringLiteral("panel 3"));
}

// A fill shows changes made elsewhere in the current category.
void TestDescriptionsPage::refill()
{
    DescsPage t;
    t.page->categoryCombo->setCurrentIndex(4);
    t.o.sceneDesc[3071] = QStringLiteral("Finale");
    t.o.sceneDesc[0].clear();
    t.page->fillTable();
    QCOMPARE(t.table->item(3071, 1)->text(), QStringLiteral("Finale"));
    QCOMPARE(t.table->item(0, 1)->text(), QString());
    QCOMPARE(t.table->item(3071, 0)->text(), QStringLiteral("Scene 3072"));
    // Back to a smaller category: its rows alone.
    t.page->categoryCombo->setCurrentIndex(1);
    QCOMPARE(t.table->rowCount(), 14);
    QCOMPARE(t.table->item(13, 1)->text(), QStringLiteral("panel 13"));
}

QTEST_MAIN(TestDescriptionsPage)
#include "tst_descriptions_page.moc"
