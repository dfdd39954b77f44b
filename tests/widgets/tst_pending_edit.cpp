// A window's unfinished edit, finished as the focus leaving the field would
// finish it: only where the user typed, stepped or clicked in the focused
// field since it took the focus or since its Enter, in a spin box, a line
// edit or a table's cell editor; the focus back in the field (or the
// table) afterwards, its selection and cursor where they were.

#include "widgets/pending_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

class TestPendingEdit : public QObject
{
    Q_OBJECT
private slots:
    void fieldFinishedOnce_data();
    void fieldFinishedOnce();
    void cellEditorCommitted();
};

void TestPendingEdit::fieldFinishedOnce_data()
{
    QTest::addColumn<bool>("lineEdit");
    // "up": the Up key; "select": Control+A alone; empty: the focus only
    // reached the field
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("back"); // Shift+Left pressed this often after the typing
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("finishes"); // editingFinished by the window's finish
    QTest::addColumn<QString>("shown");
    QTest::newRow("spin box, typed") << false << "42" << 0 << false << 1 << "42";
    QTest::newRow("spin box, stepped") << false << "up" << 0 << false << 1 << "8";
    QTest::newRow("spin box, typed and Enter") << false << "42" << 0 << true << 0 << "42";
    QTest::newRow("spin box, only reached") << false << "" << 0 << false << 0 << "7";
    QTest::newRow("spin box, selected") << false << "select" << 0 << false << 1 << "7";
    QTest::newRow("spin box, typed, part selected back") << false << "123" << 2 << false << 1 << "123";
    QTest::newRow("line edit, typed") << true << "Stage" << 0 << false << 1 << "Stage";
    QTest::newRow("line edit, typed, part selected back") << true << "Stage" << 2 << false << 1 << "Stage";
    QTest::newRow("line edit, typed and Enter") << true << "Stage" << 0 << true << 0 << "Stage";
    QTest::newRow("line edit, only reached") << true << "" << 0 << false << 0 << "Left";
}

void TestPendingEdit::fieldFinishedOnce()
{
    QFETCH(bool, lineEdit);
    QFETCH(QString, typed);
    QFETCH(int, back);
    QFETCH(bool, enter);
    QFETCH(int, finishes);
    QFETCH(QString, shown);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spin = new QSpinBox;
    spin->setRange(0, 999);
    spin->setKeyboardTracking(false);
    spin->setValue(7);
    auto* line = new QLineEdit(QStringLiteral("Left"));
    auto* before = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(spin);
    layout->addWidget(line);
    pending_edit pending(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* field = lineEdit ? static_cast<QWidget*>(line) : spin;
    int finished = 0;
    connect(spin, &QSpinBox::editingFinished, this, [&finished] { ++finished; });
    connect(line, &QLineEdit::editingFinished, this, [&finished] { ++finished; });
    if (typed.isEmpty()) {
        // Reached by Tab from the field before it, as a page shown brings
        // the focus back to a field.
        before->setFocus();
        for (int i = 0; i < 2 && !field->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(field->hasFocus());
    } else {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (typed == QLatin1String("up"))
            QTest::keyClick(field, Qt::Key_Up);
        else if (typed != QLatin1String("select"))
            QTest::keyClicks(field, typed);
        for (int i = 0; i < back; ++i)
            QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    }
    if (enter)
        QTest::keyClick(field, Qt::Key_Return);
    const int earlier = finished;
    const QLineEdit* text = lineEdit ? line : spin->findChild<QLineEdit*>();
    const QString selected = text->selectedText();
    const int cursor = text->cursorPosition();
    if (typed == QLatin1String("select") || back > 0)
        QVERIFY(!selected.isEmpty());

    pending.finish();
    QCOMPARE(finished - earlier, finishes);
    QCOMPARE(lineEdit ? line->text() : spin->text(), shown);
    QVERIFY(field->hasFocus());
    QCOMPARE(text->selectedText(), selected);
    QCOMPARE(text->cursorPosition(), cursor);
    // Finished, it is no longer pending.
    pending.finish();
    QCOMPARE(finished - earlier, finishes);
}

// The cell editor is committed by its delegate and closed; the table has
// the focus back.
void TestPendingEdit::cellEditorCommitted()
{
    QTableWidget table(2, 2);
    table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("old")));
    pending_edit pending(&table);
    table.show();
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    const QPoint at = table.visualRect(table.model()->index(0, 1)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new"));
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("old"));

    pending.finish();
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("new"));
    QCOMPARE(QApplication::focusWidget(), &table);
}

QTEST_MAIN(TestPendingEdit)
#include "tst_pending_edit.moc"
