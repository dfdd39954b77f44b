// The inputs settings page (contact types and descriptions of the 24
// inputs) and the DMX input settings page (input channel limit and the
// phase mask with its tools, the active scenes' control channel kept
// allowed), driven through their cells, boxes and buttons against the model.

#include "app/gui_class.h"
#include "widgets/guarded_spin_box.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "editors/settings/asettings_inputs_delegate.h"
#include "editors/settings/asettings_inputs_widget.h"
#include "editors/settings/m_check_box.h"
#include "model/clear_flags.h"
#include "tests/app/main_window_test.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {
// Types are signed 32-bit words, one for each input, with r counted from 0. The sign matters,
// since -1 stands for an unused input.
i32 inputType(const zr733_controller_class& c, int r) { return geti32(c.confData, img::inputTypes + 4u * u32(r)); }
u32 maskWord(const zr733_controller_class& c, int w) { return get32(c.confData, img::dmxInMask + 4u * u32(w)); }
// Channel n, counted from 0, is bit n % 32 of word n / 32: channel index 40 is bit 8 of word 1. A
// set bit means the channel is masked out, so a checked box goes with a clear bit.
bool maskBit(const zr733_controller_class& c, int n) { return (maskWord(c, n / 32) >> (n % 32)) & 1u; }
} // namespace

// The pages are built inside the test functions without a parent, and they find the configuration
// by themselves. Whether a test writes the image before or after building its page therefore
// matters: the DMX input page reads it while being built, the inputs page at its refresh.
class TestInputsAndDmxInput : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Inputs.
    void inputsAfterClearing();
    void refreshRepairsTypes_data();
    void refreshRepairsTypes();
    void comboStoresType_data();
    void comboStoresType();
    void descriptions();

    // DMX input.
    void dmxInputAfterClearing();
    void selectWithinTheLimit();
    void controlChannelKept();
    void invertEverySecond();
    void boxClicksWriteBits();
    void rangeBoundsPullEachOther();
    void limitZeroAndTheControlChannel();
    void gridShownOnItsBackground();

private:
    zr733_controller_class* obj() { return link->object(); }
    // What the delegate does for an edit of cell (row, column).
    std::unique_ptr<QWidget> editorFor(asettings_inputs_widget& page, int row, int column);
    void execute(asettings_dmx_in_widget& page, QRadioButton* mode, int from = 0, int to = 0, int step = 0);
};

void TestInputsAndDmxInput::init()
{
    // The bench has to be open before obj() can be used, and the prompts are emptied last so that
    // none from the setup is left for the test.
    openBench();
    obj()->ClearConfig(clrAll);
    link->prompts.clear();
}

void TestInputsAndDmxInput::cleanup() { closeBench(); }

// Makes the two calls a view makes when editing starts and leaves setModelData() to the test. The
// result is null for a column without an editor. The editor is given the page's viewport as parent
// but is owned by the returned pointer, so it must be destroyed before the page, which holds when
// it is declared after it.
std::unique_ptr<QWidget> TestInputsAndDmxInput::editorFor(asettings_inputs_widget& page, int row, int column)
{
    QStyleOptionViewItem option;
    const QModelIndex index = page.model->index(row, column);
    std::unique_ptr<QWidget> editor(page.delegate->createEditor(page.viewport(), option, index));
    if (editor)
        page.delegate->setEditorData(editor.get(), index);
    return editor;
}

void TestInputsAndDmxInput::inputsAfterClearing()
{
    asettings_inputs_widget page(nullptr);
    // Nothing shows before the first refresh.
    QVERIFY(page.model->index(0, 1).data().toString().isEmpty());
    page.refreshPage();
    QCOMPARE(page.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Input"));
    QCOMPARE(page.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Input Type"));
    QCOMPARE(page.model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Description"));
    for (int r = 0; r < 24; ++r) {
        QCOMPARE(page.model->index(r, 0).data().toString(), QStringLiteral("Input %1").arg(r + 1));
        // A cleared type word is 0, and that reads as normally open, not as unused.
        QCOMPARE(page.model->index(r, 1).data().toString(), QStringLiteral("Normal Open"));
    }
    QCOMPARE(page.geometry(), QRect(10, 20, 820, 570));
    QCOMPARE(page.columnWidth(2), 590);
    // The input number opens no editor.
    QVERIFY(!editorFor(page, 4, 0));
}

// The valid words are -1, 0 and 1, and the combo index is the word plus one. The other rows lie
// just outside on both sides or far away, and all of them turn into -1, index 0.
void TestInputsAndDmxInput::refreshRepairsTypes_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("comboIndex");
    QTest::newRow("unused") << -1 << "Unused" << -1 << 0;
    QTest::newRow("normally open") << 0 << "Normal Open" << 0 << 1;
    QTest::newRow("normally closed") << 1 << "Normal Close" << 1 << 2;
    QTest::newRow("two") << 2 << "Unused" << -1 << 0;
    QTest::newRow("large") << 0x7FFFFFFF << "Unused" << -1 << 0;
    QTest::newRow("minus two") << -2 << "Unused" << -1 << 0;
}

void TestInputsAndDmxInput::refreshRepairsTypes()
{
    QFETCH(int, word);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(int, comboIndex);
    asettings_inputs_widget page(nullptr);
    // Written after the page is built and before any refresh, so the first editor meets the
    // damaged word itself. For 2 the plain rule would give index 3, which the combo does not have;
    // it must fall back to 0.
    puti32(obj()->confData, img::inputTypes + 4 * 7, word);
    // An editor opened before any refresh shows the word as it is.
    std::unique_ptr<QWidget> editor = editorFor(page, 7, 1);
    QCOMPARE(qobject_cast<QComboBox*>(editor.get())->currentIndex(), comboIndex);
    page.refreshPage();
    QCOMPARE(page.model->index(7, 1).data().toString(), text);
    QCOMPARE(inputType(*obj(), 7), stored);
    // The input next to it keeps its 0, so the repair wrote one word at the right offset.
    QCOMPARE(inputType(*obj(), 6), 0);
}

void TestInputsAndDmxInput::comboStoresType_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("Unused") << 0 << -1 << "Unused";
    QTest::newRow("Normal Open") << 1 << 0 << "Normal Open";
    QTest::newRow("Normal Close") << 2 << 1 << "Normal Close";
}

void TestInputsAndDmxInput::comboStoresType()
{
    QFETCH(int, index);
    QFETCH(int, stored);
    QFETCH(QString, text);
    asettings_inputs_widget page(nullptr);
    // The damaged 5 becomes -1 at the refresh, so each row starts from an unused input. Input 24
    // is the last one, where a wrong offset would leave the table of types.
    puti32(obj()->confData, img::inputTypes + 4 * 23, 5);
    page.refreshPage();
    std::unique_ptr<QWidget> editor = editorFor(page, 23, 1);
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    QCOMPARE(combo->count(), 3);
    combo->setCurrentIndex(index);
    // This is the step that stores: it writes the index less one to the configuration and the
    // matching text to the model. Moving the combo alone is not the end of an edit.
    page.delegate->setModelData(combo, page.model.get(), page.model->index(23, 1));
    QCOMPARE(inputType(*obj(), 23), stored);
    QCOMPARE(page.model->index(23, 1).data().toString(), text);
    QCOMPARE(inputType(*obj(), 22), 0);
}

void TestInputsAndDmxInput::descriptions()
{
    asettings_inputs_widget page(nullptr);
    const QString long120 = QStringLiteral("0123456789").repeated(12);
    obj()->inputDesc[2] = long120;
    obj()->inputDesc[5] = QStringLiteral("  door  ");
    page.refreshPage();
    QCOMPARE(page.model->index(2, 2).data().toString(), long120);
    // The editor starts from the trimmed text and holds at most 100 characters.
    std::unique_ptr<QWidget> editor = editorFor(page, 5, 2);
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    QCOMPARE(edit->text(), QStringLiteral("door"));
    edit->setText(QStringLiteral("  front door "));
    page.delegate->setModelData(edit, page.model.get(), page.model->index(5, 2));
    QCOMPARE(obj()->inputDesc[5], QStringLiteral("front door"));
    // The two copies differ for now: the configuration holds the trimmed text, the table the text
    // as typed. The refresh that follows brings the trimmed one into the table.
    QCOMPARE(page.model->index(5, 2).data().toString(), QStringLiteral("  front door "));
    page.refreshPage();
    QCOMPARE(page.model->index(5, 2).data().toString(), QStringLiteral("front door"));

    editor = editorFor(page, 2, 2);
    edit = qobject_cast<QLineEdit*>(editor.get());
    QCOMPARE(edit->maxLength(), 100);
    // Opening and closing the editor without typing is enough to shorten a long description: the
    // line edit cuts 120 characters to 100 when it is filled, and that is what gets stored.
    page.delegate->setModelData(edit, page.model.get(), page.model->index(2, 2));
    QCOMPARE(obj()->inputDesc[2], long120.left(100));
}

void TestInputsAndDmxInput::dmxInputAfterClearing()
{
    asettings_dmx_in_widget page(nullptr);
    QCOMPARE(page.limitSpin->value(), 512);
    for (int n = 0; n < 512; ++n) {
        QVERIFY(page.boxes[size_t(n)]->isEnabled());
        QVERIFY(!page.boxes[size_t(n)]->isChecked());
        QCOMPARE(page.boxes[size_t(n)]->toolTip(), QString::number(n + 1));
    }
    // The grid has 32 boxes in a row, so channel index n sits at row n / 32, column n % 32, the
    // same split as the words and bits of the mask.
    QCOMPARE(page.grid->cellWidget(3, 5), static_cast<QWidget*>(page.boxes[3 * 32 + 5]));
    for (int w = 0; w < 16; ++w)
        QCOMPARE(maskWord(*obj(), w), 0xFFFFFFFFu);
}

// Presses Execute with one tool chosen. A "from" of 0 means no range and a step of 0 no step. Both
// check boxes are set either way, so a range or step switched on by an earlier call does not carry
// over.
void TestInputsAndDmxInput::execute(asettings_dmx_in_widget& page, QRadioButton* mode, int from, int to, int step)
{
    mode->setChecked(true);
    page.rangeCheck->setChecked(from > 0);
    if (from > 0) {
        page.rangeStart->setValue(from);
        page.rangeEnd->setValue(to);
    }
    page.stepCheck->setChecked(step > 0);
    if (step > 0)
        page.stepSpin->setValue(step);
    page.executeButton->click();
}

void TestInputsAndDmxInput::selectWithinTheLimit()
{
    put16(obj()->confData, img::dmxInLimit, 100);
    // Word 5 covers indexes 160 to 191, all past the limit of 100. Its mixed pattern would show a
    // rewrite that an all-ones word could hide.
    put32(obj()->confData, img::dmxInMask + 4 * 5, 0x12345678);
    asettings_dmx_in_widget page(nullptr);
    for (int n = 0; n < 512; ++n)
        QCOMPARE(page.boxes[size_t(n)]->isEnabled(), n < 100);
    // Without a range the tool stops at the limit. Words 0 to 2 cover indexes 0 to 95, so the last
    // four channels, 96 to 99, clear the low four bits of word 3 and leave 0xFFFFFFF0.
    execute(page, page.selectRadio);
    for (int n = 0; n < 512; ++n) {
        QCOMPARE(page.boxes[size_t(n)]->isChecked(), n < 100);
        if (n < 100)
            QVERIFY(!maskBit(*obj(), n));
    }
    // Channels past the limit keep their bits.
    QCOMPARE(maskWord(*obj(), 3), 0xFFFFFFF0u);
    QCOMPARE(maskWord(*obj(), 5), 0x12345678u);
    QCOMPARE(maskWord(*obj(), 15), 0xFFFFFFFFu);
}

void TestInputsAndDmxInput::controlChannelKept()
{
    // The control channel, index 9, is put past the limit of 5 on purpose: its box must be checked
    // and marked although it is disabled.
    put16(obj()->confData, img::dmxInLimit, 5);
    put16(obj()->confData, img::asControlChannel, 9);
    asettings_dmx_in_widget page(nullptr);
    mCheckBox* box = page.boxes[9];
    QVERIFY(box->isChecked());
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->toolTip(), QStringLiteral("Active Scenes control channel"));
    QCOMPARE(box->backgroundRole(), QPalette::AlternateBase);
    QVERIFY(box->autoFillBackground());
    QCOMPARE(box->palette().color(QPalette::AlternateBase), QColor(220, 173, 33));
    QVERIFY(!page.boxes[8]->autoFillBackground());
    // The cleared mask had this bit set, so building the page has already written to the image:
    // bit 9 is 0x200, and clearing it leaves 0xFFFFFDFF.
    QCOMPARE(maskWord(*obj(), 0), 0xFFFFFDFFu);
    // No tool takes the control channel away, not even over a range past the limit.
    execute(page, page.deselectRadio, 1, 20);
    QVERIFY(box->isChecked());
    QVERIFY(!maskBit(*obj(), 9));
    // The deselect before left the other boxes in 1-20 unchecked, so inverting checks them and
    // clears bit 10, which is past the limit as well. The control channel stays allowed instead of
    // being flipped.
    execute(page, page.invertRadio, 1, 20);
    QVERIFY(!maskBit(*obj(), 9));
    QVERIFY(!maskBit(*obj(), 10)); // inverted from unchecked
}

void TestInputsAndDmxInput::invertEverySecond()
{
    asettings_dmx_in_widget page(nullptr);
    page.boxes[2]->setChecked(true);
    page.boxes[3]->setChecked(true);
    // Channels 1 to 64 in steps of two are the indexes 0, 2, up to 62. Box 2 is hit and loses its
    // check, box 3 is stepped over and keeps it.
    execute(page, page.invertRadio, 1, 64, 2);
    // Running to 69 takes in a few boxes past the end of the range, which must not have changed.
    for (int n = 0; n < 70; ++n) {
        const bool inverted = n < 64 && n % 2 == 0;
        const bool before = n == 2 || n == 3;
        QCOMPARE(page.boxes[size_t(n)]->isChecked(), inverted ? !before : before);
        QCOMPARE(maskBit(*obj(), n), !page.boxes[size_t(n)]->isChecked());
    }
}

void TestInputsAndDmxInput::boxClicksWriteBits()
{
    asettings_dmx_in_widget page(nullptr);
    // Index 40 is bit 8 of word 1, so the first click leaves 0xFFFFFEFF and the second sets the
    // bit again. Index 511 is the top bit of the last word.
    page.boxes[40]->click();
    QCOMPARE(maskWord(*obj(), 1), 0xFFFFFEFFu);
    page.boxes[40]->click();
    QCOMPARE(maskWord(*obj(), 1), 0xFFFFFFFFu);
    page.boxes[511]->click();
    QCOMPARE(maskWord(*obj(), 15), 0x7FFFFFFFu);
}

void TestInputsAndDmxInput::rangeBoundsPullEachOther()
{
    asettings_dmx_in_widget page(nullptr);
    QVERIFY(!page.rangeStart->isEnabled());
    page.rangeCheck->setChecked(true);
    QVERIFY(page.rangeStart->isEnabled());
    QVERIFY(page.rangeEnd->isEnabled());
    page.rangeEnd->setValue(200);
    page.rangeStart->setValue(300);
    // The bounds pull on valueAccepted, not on each change of value, so the test emits it by hand
    // after setting the number. 300 over an end of 200 lifts the end to 300.
    emit page.rangeStart->valueAccepted(300);
    QCOMPARE(page.rangeEnd->value(), 300);
    page.rangeStart->setValue(20);
    page.rangeEnd->setValue(5);
    emit page.rangeEnd->valueAccepted(5);
    QCOMPARE(page.rangeStart->value(), 5);
    QVERIFY(!page.stepSpin->isEnabled());
    page.stepCheck->setChecked(true);
    QVERIFY(page.stepSpin->isEnabled());
}

void TestInputsAndDmxInput::limitZeroAndTheControlChannel()
{
    // The count must be in the image before the window is built, since the page takes the bounds
    // of its range boxes from it.
    put16(obj()->confData, img::dmxOutCount, 300);
    build();
    asettings_dmx_in_widget* page = w->dmxInSettings;
    // The range bounds follow the output channels as they stood.
    QCOMPARE(page->rangeEnd->maximum(), 300);
    QCOMPARE(page->rangeEnd->value(), 300);
    as_conf_widget* as = w->activeScenesConf;
    as->setChecked(true);
    // The spin box counts from 1, so 200 is index 199, the box checked after the refresh.
    as->controlSpin->setValue(200);
    page->refreshPage();
    QVERIFY(page->boxes[199]->isChecked());
    page->limitSpin->setValue(100);
    // setValue() does not emit editingFinished, so the test does. The limit of 100 then shuts out
    // control channel 200, which moves to the last one allowed: index 99 is stored, and box 199
    // loses its mark.
    emit page->limitSpin->editingFinished();
    QCOMPARE(get16(obj()->confData, img::dmxInLimit), u16(100));
    QCOMPARE(get16(obj()->confData, img::asControlChannel), u16(99));
    QCOMPARE(as->controlSpin->maximum(), 100);
    QVERIFY(page->boxes[99]->isChecked());
    QVERIFY(!page->boxes[199]->isEnabled());
    QVERIFY(!page->boxes[199]->autoFillBackground());

    // With no channel left there is nowhere to move the control channel, so its word becomes
    // 0xFFFF instead of an index.
    page->limitSpin->setValue(0);
    emit page->limitSpin->editingFinished();
    QCOMPARE(get16(obj()->confData, img::dmxInLimit), u16(0));
    for (int n = 0; n < 512; ++n)
        QCOMPARE(page->boxes[size_t(n)]->isEnabled(), false);
    // The control channel's box stays checked (disabled like every box).
    QCOMPARE(get16(obj()->confData, img::asControlChannel), u16(0xFFFF));
}



// The grid fills its own background: the window shows each box on the
// table's base colour (the control channel's on its own colour), at its
// first paint and at later ones.
void TestInputsAndDmxInput::gridShownOnItsBackground()
{
    put16(obj()->confData, img::asControlChannel, 40);
    asettings_dmx_in_widget page(nullptr);
    page.resize(845, 645);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QColor base = page.grid->viewport()->palette().color(QPalette::Base);
    // If both colours were the same, a grid that failed to paint its background would still pass,
    // so the test first makes sure that they differ.
    QVERIFY(base != page.palette().color(QPalette::Window));
    for (int pass = 0; pass < 2; ++pass) {
        page.grid->viewport()->update();
        QCoreApplication::processEvents();
        // Grabs what is on the screen instead of rendering the widget again, so the image holds
        // what the window really shows.
        const QImage shown = page.screen()->grabWindow(page.winId()).toImage();
        QVERIFY(!shown.isNull());
        const auto colourBeside = [&](int n) {
            const mCheckBox* box = page.boxes[size_t(n)];
            // Right of the indicator, clear of the grid lines.
            const QPoint at = box->mapTo(&page, QPoint(box->width() - 4, box->height() / 2));
            // The grab is measured in device pixels and the point in logical ones: at a ratio of
            // 2, the point 10,20 is pixel 20,40.
            return shown.pixelColor(at * shown.devicePixelRatio());
        };
        // Index 0 and 511 are opposite corners of the grid, and 33 lies in the same row as the
        // control channel at 40, so a whole row in the wrong colour would be noticed.
        QCOMPARE(colourBeside(0), base);
        QCOMPARE(colourBeside(33), base);
        QCOMPARE(colourBeside(511), base);
        QCOMPARE(colourBeside(40), asettings_dmx_in_widget::controlColor());
    }
}

QTEST_MAIN(TestInputsAndDmxInput)
#include "tst_inputs_and_dmx_input.moc"
