// A page destroyed while shown: QWidget's destructor hides it after the
// page's own members are gone, and the box with the focus loses it then.
// An edit typed there and not yet committed must not reach the page's slots
// (they would run on a half-destroyed page and write into the
// configuration): the configuration stays as it was before the page went.

#include "editors/events/aevents_inputs_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "editors/settings/asettings_ired_tab.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "model/clear_flags.h"
#include "model/zr733_controller_class.h"
#include "tests/fuzz/checks/config_file_check.h"
#include "tests/support/fake_prompt.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
struct PageUnderTest
{
    QWidget* page;
    QWidget* box; // the box whose edit commits as it loses focus
};
using MakePage = std::function<PageUnderTest()>;

} // namespace

Q_DECLARE_METATYPE(MakePage)

class TestPageTeardown : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        object = std::make_unique<zr733_controller_class>();
        zr733_controller = object.get();
        object->ClearConfig(clrAll);
    }
    void cleanup()
    {
        zr733_controller = nullptr;
        object.reset();
    }
    void typedEditNotWrittenAsThePageGoes_data();
    void typedEditNotWrittenAsThePageGoes();

private:
    FakePrompt prompts;
    std::unique_ptr<zr733_controller_class> object;
};

void TestPageTeardown::typedEditNotWrittenAsThePageGoes_data()
{
    QTest::addColumn<MakePage>("make");
    QTest::addColumn<QString>("typed");
    QTest::newRow("DMX input: channel limit") << MakePage([] {
        auto* page = new asettings_dmx_in_widget(nullptr);
        return PageUnderTest { page, page->limitSpin };
    }) << QStringLiteral("200");
    QTest::newRow("input events: description") << MakePage([] {
        auto* page = new aevents_inputs_widget(nullptr);
        return PageUnderTest { page, page->descEdit };
    }) << QStringLiteral("Door");
    QTest::newRow("sequences: description") << MakePage([] {
        auto* page = new aseq_settings_widget(nullptr);
        return PageUnderTest { page, page->descEdit };
    }) << QStringLiteral("Finale");
    QTest::newRow("remote control: key description") << MakePage([] {
        auto* page = new asettings_ired_tab(nullptr);
        // The field takes typing for the button chosen.
        page->table->setCurrentIndex(page->model->index(2, 0));
        return PageUnderTest { page, page->descEdit };
    }) << QStringLiteral("Stage left");
}

void TestPageTeardown::typedEditNotWrittenAsThePageGoes()
{
    QFETCH(MakePage, make);
    QFETCH(QString, typed);
    const PageUnderTest made = make();
    std::unique_ptr<QWidget> page(made.page);
    page->resize(845, 645);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QApplication::setActiveWindow(page.get());
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    QVERIFY(made.box->isEnabled());
    made.box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(made.box->hasFocus());
    QTest::keyClick(made.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(made.box, typed);
    const ConfigSnapshot before(*object);
    page.reset();
    QVERIFY(before.matches(*object));
}

QTEST_MAIN(TestPageTeardown)
#include "tst_page_teardown.moc"
