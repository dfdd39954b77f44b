// A save asks before it replaces a file under the name it really writes,
// whatever the person typed: Qt's own save dialog, shown and typed into as a
// person does, adds the save's extension while its filter is chosen and asks
// itself; a name the save extends where the dialog does not is asked about
// by the save. No leaves the file as it was and brings the dialog back.

#include "seams/save_file_name.h"
#include "tests/support/save_dialog_keys.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Title given to the dialog. realDialog() expects it on each window the scripted person sees, so
// the save's own box has to carry it as well as the file dialog.
const QString caption = QStringLiteral("Save it");
// The rows expect this same wording, with the bare file name for %1, from the dialog's own box and
// from the box of the save, so one text serves both.
const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?");
// The order matters to the rows: "All files" is the third filter, so it takes two steps down from
// the first, while in the lists built with allFiles it takes one.
const QString configFilters = QStringLiteral(
    "Orvanta project description (*.cfg733;*.zrg);;Orvanta 733 old-style config (*.cfg);;All files (*)");
const QString rcuFilter = QStringLiteral("Orvanta RCU Settings (*.rcu)");
const QString csvFilter = QStringLiteral("CSV sheets (*.csv)");
const QString allFiles = QStringLiteral(";;All files (*)");

// Builds a line in the form SaveDialogKeys::lines() gives. `who` tells whose box asked: "dialog's
// box" for the one of Qt's dialog, "box" for the one the save puts up itself.
QString asked(const QString& who, const QString& file) { return who + QStringLiteral(": ") + question.arg(file); }
} // namespace

// The naming rule is tested alone in appliedTo(), where the dialog's answer and filter are plain
// data, and then through askSaveFileName() in realDialog(), where a scripted person types and
// answers the boxes.
class TestSaveFileName : public QObject
{
    Q_OBJECT
private slots:
    void appliedTo_data();
    void appliedTo();
    void realDialog_data();
    void realDialog();
};

// `suffix` has no dot. `under` is the filter the suffix belongs to, empty for every filter;
// `answer` and `chosen` are the name and the filter the dialog gave back.
void TestSaveFileName::appliedTo_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("named");
    QTest::newRow("under its filter") << "rcu" << rcuFilter << "/d/remote" << rcuFilter << "/d/remote.rcu";
    QTest::newRow("already there") << "rcu" << rcuFilter << "/d/remote.rcu" << rcuFilter << "/d/remote.rcu";
    // ".RCU" does not match ".rcu", so the suffix is added once more.
    QTest::newRow("case counts") << "rcu" << rcuFilter << "/d/remote.RCU" << rcuFilter << "/d/remote.RCU.rcu";
    // "2027" after the dot is part of the name: what counts is whether the name ends in the save's
    // own suffix.
    QTest::newRow("a dot is no suffix") << "csv" << csvFilter << "/d/sun.2027" << csvFilter << "/d/sun.2027.csv";
    // The suffix is bound to the RCU filter, so a name given under another filter stays as typed.
    QTest::newRow("other filter") << "rcu" << rcuFilter << "/d/remote"
                                  << "All files (*)"
                                  << "/d/remote";
    // With an empty `under` the suffix is added whichever filter was chosen.
    QTest::newRow("every filter") << "cfg733" << QString() << "/d/show"
                                  << "All files (*)"
                                  << "/d/show.cfg733";
    // Qt's dialog gives its filters back with blanks between the patterns.
    QTest::newRow("filter as Qt gives it") << "cfg733"
                                           << "Show (*.cfg733;*.zrg)"
                                           << "/d/show"
                                           << "Show (*.cfg733 *.zrg)"
                                           << "/d/show.cfg733";
    // An empty answer has to stay empty; with the suffix added, a cancelled save would go on to
    // write ".csv".
    QTest::newRow("cancelled") << "csv" << csvFilter << "" << csvFilter << "";
}

void TestSaveFileName::appliedTo()
{
    QFETCH(QString, suffix);
    QFETCH(QString, under);
    QFETCH(QString, answer);
    QFETCH(QString, chosen);
    QFETCH(QString, named);
    // The extra parentheses keep the comma inside the braces from being taken as one between the
    // macro's arguments.
    QCOMPARE((SaveSuffix { suffix, under }.appliedTo(answer, chosen)), named);
}

void TestSaveFileName::realDialog_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed");
    // Steps down the filter list from the first entry; 0 leaves the first filter chosen.
    QTest::addColumn<int>("filterDowns");
    QTest::addColumn<QStringList>("buttons");
    // The windows in the order they came up. A trailing "dialog" after a box means that No brought
    // the dialog back.
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("written"); // in the folder; empty: cancelled

    const QStringList no { "No" };
    const QStringList yes { "Yes" };
    // After No the second dialog ends without a name, so `written` is empty though a name was
    // typed at first.
    QTest::newRow("configuration typed bare, No")
        << "cfg733" << QString() << configFilters << QStringList { "t1.cfg733" } << "t1" << 0 << no
        << QStringList { "dialog", asked("dialog's box", "t1.cfg733"), "dialog" } << "";
    QTest::newRow("configuration typed bare, Yes")
        << "cfg733" << QString() << configFilters << QStringList { "t1.cfg733" } << "t1" << 0 << yes
        << QStringList { "dialog", asked("dialog's box", "t1.cfg733") } << "t1.cfg733";
    // The suffix holds for every filter here, so "t1" still means t1.cfg733 under "All files" and
    // the question has to come.
    QTest::newRow("configuration under All files")
        << "cfg733" << QString() << configFilters << QStringList { "t1.cfg733" } << "t1" << 2 << no
        << QStringList { "dialog", asked("dialog's box", "t1.cfg733"), "dialog" } << "";
    // Qt adds no suffix to a name with a dot: the save asks, and No
    // brings the dialog back.
    QTest::newRow("a dotted name the save extends, No")
        << "cfg733" << QString() << configFilters << QStringList { "t1.v2.cfg733" } << "t1.v2" << 0 << no
        << QStringList { "dialog", asked("box", "t1.v2.cfg733"), "dialog" } << "";
    // "t1.v2" becomes t1.v2.cfg733 only after the dialog has closed, so the question comes from
    // the save and Yes ends it without a second dialog.
    QTest::newRow("a dotted name the save extends, Yes")
        << "cfg733" << QString() << configFilters << QStringList { "t1.v2.cfg733" } << "t1.v2" << 0 << yes
        << QStringList { "dialog", asked("box", "t1.v2.cfg733") } << "t1.v2.cfg733";
    QTest::newRow("remote control typed bare")
        << "rcu" << rcuFilter << rcuFilter + allFiles << QStringList { "remote.rcu" } << "remote" << 0 << no
        << QStringList { "dialog", asked("dialog's box", "remote.rcu"), "dialog" } << "";
    // Under "All files" the suffix does not apply: the name is "remote", which does not exist, so
    // remote.rcu is not asked about and the No goes unused.
    QTest::newRow("remote control under All files")
        << "rcu" << rcuFilter << rcuFilter + allFiles << QStringList { "remote.rcu" } << "remote" << 1 << no
        << QStringList { "dialog" } << "remote";
    QTest::newRow("sun table typed bare")
        << "csv" << csvFilter << csvFilter + allFiles << QStringList { "times.csv" } << "times" << 0 << no
        << QStringList { "dialog", asked("dialog's box", "times.csv"), "dialog" } << "";
    // Another file in the folder is no reason to ask: sunset.csv is new, and the No goes unused.
    QTest::newRow("a new file") << "csv" << csvFilter << csvFilter + allFiles << QStringList { "times.csv" } << "sunset"
                                << 0 << no << QStringList { "dialog" } << "sunset.csv";
}

void TestSaveFileName::realDialog()
{
    QFETCH(QString, suffix);
    QFETCH(QString, under);
    QFETCH(QString, filters);
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(int, filterDowns);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, seen);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : existing) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    QString name;
    {
        // The scripted person has to be there before the call below, which returns only when the
        // dialogs are over.
        SaveDialogKeys person({ { typed, filterDowns } }, buttons);
        name = askSaveFileName(nullptr, caption, dir.path() + u'/', filters, SaveSuffix { suffix, under }, question);
        QCOMPARE(person.lines(), seen);
        for (const SaveDialogKeys::Seen& s : person.seen)
            QCOMPARE(s.title, caption);
        // A dialog brought back by the save opens at the file it declined.
        if (person.seen.size() == 3 && person.seen.at(1).kind == QLatin1String("box"))
            QCOMPARE(person.seen.at(2).text, QFileInfo(dir.filePath(typed + u'.' + suffix)).fileName());
    }
    // The cancelled case is kept apart because filePath() of an empty name gives the folder's
    // path, not an empty string.
    QCOMPARE(name, written.isEmpty() ? QString() : dir.filePath(written));
}

QTEST_MAIN(TestSaveFileName)
#include "tst_save_file_name.moc"
