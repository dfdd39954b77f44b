// What the program works out before its first window: the languages offered
// and the one it starts in, and the options of its command line.

#include "app/command_line.h"
#include "app/language_list.h"
#include "app/parameters_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Checks three steps that need no window: reading the stored language, building the list of
// languages from the .qm files of a directory, and scanning the command line. Each is called
// directly on input made for one table row, with files written into a temporary directory that
// goes away with the test. The rows are the specification: they fix the fallbacks, the order of
// the results and what is silently ignored. The translators in a built list belong to the caller,
// so the tests delete them.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void parametersFile_data();
    void parametersFile();
    void languages_data();
    void languages();
    void translatorsPerEntry();
    void commandLine_data();
    void commandLine();
};

void TestStartUp::parametersFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    // The well-formed file that most rows below vary by one replacement, so that a row differs
    // from it just in what its name says.
    const QByteArray good = "<ini device=\"Zr733\">\n <desc>Zr733 parameters file</desc>\n <lang>de</lang>\n"
                            " <lang_name>Deutsch</lang_name>\n</ini>\n";
    QTest::newRow("missing") << false << QByteArray() << "" << "";
    QTest::newRow("as the language switch writes it") << true << good << "de" << "Deutsch";
    // The language stands before the mismatched end tag, yet nothing of it is returned: a fault
    // anywhere voids what was read earlier.
    QTest::newRow("not a valid document") << true << QByteArray("<ini device=\"Zr733\">\n <lang>de</lang>\n</inx>\n")
                                          << "" << "";
    QTest::newRow("invalid line") << true << QByteArray("garbage\n") + good << "" << "";
    QTest::newRow("no ini") << true << QByteArray("<init device=\"Zr733\">\n <lang>de</lang>\n</init>\n") << ""
                            << "";
    // The replacement works on a copy, since replace() changes the array in place. It also alters
    // the description text, which holds the same word.
    QTest::newRow("device differs in case") << true << QByteArray(good).replace("Zr733", "ZR733") << "" << "";
    QTest::newRow("no device") << true << QByteArray(good).replace(" device=\"Zr733\"", "") << "" << "";
    // Both the start and the end tag are changed, so the document stays well formed and only the
    // name of the element is at test.
    QTest::newRow("INI in capitals is not ini") << true << QByteArray(good).replace("ini", "INI") << "" << "";
    // Code and name are read separately: the code becomes fr while the name stays Deutsch, and no
    // check ties them together.
    QTest::newRow("LANG in capitals still read")
        << true << QByteArray(good).replace("<lang>de</lang>", "<LANG>fr</LANG>") << "fr" << "Deutsch";
    QTest::newRow("lang en") << true << QByteArray(good).replace("<lang>de</lang>", "<lang>en</lang>") << "en"
                             << "Deutsch";
    QTest::newRow("no lang_name") << true << QByteArray("<ini device=\"Zr733\">\n <lang>it</lang>\n</ini>\n") << "it"
                                  << "";
    QTest::newRow("empty lang") << true << QByteArray("<ini device=\"Zr733\">\n <lang/>\n <x>1</x>\n</ini>\n") << ""
                                << "";
    // Two top-level elements are not well-formed XML, but the answer is already settled by the
    // first one.
    QTest::newRow("first ini counts")
        << true << good + QByteArray("<ini device=\"Zr733\">\n <lang>ru</lang>\n</ini>\n") << "de" << "Deutsch";
    // The search does not go on to the matching element that follows: the first ini decides, even
    // when it is for another device.
    QTest::newRow("first ini of another device")
        << true << QByteArray("<ini device=\"Other\">\n <lang>ru</lang>\n</ini>\n") + good << "" << "";
    QTest::newRow("declaration and comment skipped")
        << true << QByteArray("<?xml version=\"1.0\"?>\n<!-- settings -->\n") + good << "de" << "Deutsch";
    // Unlike the row for a missing file, this one creates a file of zero bytes; both give empty
    // strings.
    QTest::newRow("empty file") << true << QByteArray() << "" << "";
}

void TestStartUp::parametersFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Zr733.zri"));
    // The file object ends with this block, which closes and flushes it before the reader opens
    // the same path.
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const stored_language stored = readParametersFile(path);
    QCOMPARE(stored.code, code);
    QCOMPARE(stored.name, name);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("xml_report.log")))); // never reported
    // A relative path, so this looks in the working directory; a log left there by something else
    // would fail the test too.
    QVERIFY(!QFile::exists(QStringLiteral("xml_report.log")));
}

void TestStartUp::languages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("names");
    // An index into codes and names, where 0 is always the English entry put before the files.
    QTest::addColumn<int>("chosen");

    QTest::newRow("no translation files: English whatever is stored")
        << QStringList{} << "pl" << "" << QStringList{"en"} << QStringList{"English"} << 0;
    // The files are given as fr, de but listed sorted. The stored pl matches none of them, so the
    // choice falls on the last entry, index 2, and not on English.
    QTest::newRow("de and fr, nothing stored: the last file wins")
        << QStringList{"Orvanta733_fr.qm", "Orvanta733_de.qm"} << "pl" << ""
        << QStringList{"en", "de", "fr"} << QStringList{"English", "Deutsch", "Français"} << 2;
    QTest::newRow("stored en keeps English")
        << QStringList{"Orvanta733_de.qm", "Orvanta733_pl.qm"} << "en" << ""
        << QStringList{"en", "de", "pl"} << QStringList{"English", "Deutsch", "Polski"} << 0;
    QTest::newRow("stored code chosen")
        << QStringList{"Orvanta733_de.qm", "Orvanta733_pl.qm", "Orvanta733_ru.qm"} << "pl" << ""
        << QStringList{"en", "de", "pl", "ru"} << QStringList{"English", "Deutsch", "Polski", "Русский"} << 2;
    // The name table does not know cz, so the stored name is shown, because the stored code is
    // this very one.
    QTest::newRow("unknown stored code takes the stored name")
        << QStringList{"Orvanta733_cz.qm", "Orvanta733_de.qm"} << "cz" << "Čeština"
        << QStringList{"en", "cz", "de"} << QStringList{"English", "Čeština", "Deutsch"} << 1;
    // The stored name belongs to es and must not be lent to xx. As es has no file, the last entry
    // is chosen.
    QTest::newRow("unknown code not stored is unknown")
        << QStringList{"Orvanta733_xx.qm", "Orvanta733_it.qm"} << "es" << "Español"
        << QStringList{"en", "it", "xx"} << QStringList{"English", "Italiano", "unknown"} << 2;
    // The prefix matches in either case and De sorts before es, but the code keeps its spelling,
    // and De is not the known de.
    QTest::newRow("sorted without regard to case")
        << QStringList{"Orvanta733_es.qm", "orvanta733_De.qm"} << "pl" << ""
        << QStringList{"en", "De", "es"} << QStringList{"English", "unknown", "Español"} << 2;
    // Index 2 would come out of a match as well as of the fallback to the last entry; the name
    // "unknown" instead of the stored Polski shows that PL did not match pl.
    QTest::newRow("stored code compared with case")
        << QStringList{"Orvanta733_PL.qm", "Orvanta733_de.qm"} << "pl" << "Polski"
        << QStringList{"en", "de", "PL"} << QStringList{"English", "Deutsch", "unknown"} << 2;
    // The code is what follows the last underscore, so both files give de. They take indexes 1 and
    // 2, and the later one is chosen although fr comes after it.
    QTest::newRow("duplicate codes: the last one wins")
        << QStringList{"Orvanta733_a_de.qm", "Orvanta733_b_de.qm", "Orvanta733_fr.qm"} << "de" << ""
        << QStringList{"en", "de", "de", "fr"} << QStringList{"English", "Deutsch", "Deutsch", "Français"} << 2;
    QTest::newRow("other files are not languages")
        << QStringList{"Orvanta733_de.ts", "Other_fr.qm", "Orvanta733_it.qm.bak"} << "de" << ""
        << QStringList{"en"} << QStringList{"English"} << 0;
}

void TestStartUp::languages()
{
    QFETCH(QStringList, files);
    QFETCH(QString, storedCode);
    QFETCH(QString, storedName);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, names);
    QFETCH(int, chosen);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& f : files) {
        QFile file(dir.filePath(f));
        QVERIFY(file.open(QIODevice::WriteOnly)); // empty: does not load, still offered
    }
    const language_list list = language_list::build(QDir(dir.path()), storedCode, storedName);
    QStringList gotCodes, gotNames;
    for (const language_rec& r : list.entries) {
        gotCodes << r.code;
        gotNames << r.name;
        // The list is built without menu actions; a null here is what later code may count on.
        QVERIFY(!r.action);
    }
    QCOMPARE(gotCodes, codes);
    QCOMPARE(gotNames, names);
    QCOMPARE(list.chosen, chosen);
    // The entry for English holds a null translator, which delete accepts, so the loop needs no
    // exception for it.
    for (const language_rec& r : list.entries)
        delete r.translator;
}

void TestStartUp::translatorsPerEntry()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* f : {"Orvanta733_de.qm", "Orvanta733_fr.qm"}) {
        QFile file(dir.filePath(QLatin1String(f)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const language_list list = language_list::build(QDir(dir.path()), QString(), QString());
    // Guards the indexing below: English and the two files make three entries.
    QCOMPARE(list.entries.size(), 3);
    QVERIFY(!list.entries[0].translator); // English is the source language
    QVERIFY(list.entries[1].translator && list.entries[2].translator);
    QVERIFY(list.entries[1].translator != list.entries[2].translator);
    // Without a parent no Qt object deletes it, so whoever holds the list has to.
    QVERIFY(!list.entries[1].translator->parent());
    for (const language_rec& r : list.entries)
        delete r.translator;
}

using Options = QList<QPair<QChar, QString>>;

void TestStartUp::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QStringList>("badOnes");

    QTest::newRow("-c file") << QStringList{"prog", "-c", "show.cfg733"}
                             << Options{{'c', "show.cfg733"}} << QStringList{};
    // Option letters come back in lower case, while the values keep theirs.
    QTest::newRow("upper case letter") << QStringList{"prog", "-C", "a.zrg", "-L", "lib.fxl", "-P", "x.zrp"}
                                       << Options{{'c', "a.zrg"}, {'l', "lib.fxl"}, {'p', "x.zrp"}}
                                       << QStringList{};
    // Only the character after the dash names the option; "foo" is not taken as the value, which
    // is always the next argument.
    QTest::newRow("rest of the option ignored") << QStringList{"prog", "-cfoo", "f.cfg733"}
                                                << Options{{'c', "f.cfg733"}} << QStringList{};
    // An option consumes the next argument unseen: -l takes "-p", then the second -p takes "-c",
    // and nothing is left over.
    QTest::newRow("value taken whatever it looks like") << QStringList{"prog", "-l", "-p", "-p", "-c"}
                                                        << Options{{'l', "-p"}, {'p', "-c"}} << QStringList{};
    // The unknown option consumes no value, otherwise "-p" would be swallowed and v.zrp skipped as
    // a plain argument.
    QTest::newRow("unknown letter reported, scan goes on")
        << QStringList{"prog", "-x", "-p", "v.zrp"} << Options{{'p', "v.zrp"}} << QStringList{"-x"};
    QTest::newRow("lone dash is bad") << QStringList{"prog", "-"} << Options{} << QStringList{"-"};
    QTest::newRow("non-dash arguments skipped") << QStringList{"prog", "file.cfg733", "c", "-l", "l.fxl"}
                                                << Options{{'l', "l.fxl"}} << QStringList{};
    QTest::newRow("-c last is ignored") << QStringList{"prog", "-l", "l.fxl", "-c"} << Options{{'l', "l.fxl"}}
                                        << QStringList{};
    QTest::newRow("missing value ends the scan") << QStringList{"prog", "-p"} << Options{} << QStringList{};
    QTest::newRow("repeated -l repeats") << QStringList{"prog", "-l", "a.fxl", "-l", "b.fxl"}
                                         << Options{{'l', "a.fxl"}, {'l', "b.fxl"}} << QStringList{};
    // The scan starts at index 1: "-c" is passed over as the program's name, "x" is a plain
    // argument, and "-y" is reported.
    QTest::newRow("first argument is the program") << QStringList{"-c", "x", "-y"} << Options{}
                                                   << QStringList{"-y"};
}

void TestStartUp::commandLine()
{
    QFETCH(QStringList, args);
    // The alias is needed here: the comma inside the pair type would split the macro's arguments.
    QFETCH(Options, options);
    QFETCH(QStringList, badOnes);
    // Has to be set up before the scan. Qt Test fails the test if an announced message does not
    // arrive, so this checks the reports as well as silencing them.
    for (const QString& bad : badOnes)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Bad parameter : ") + bad));
    const QList<command_option> got = scanCommandLine(args);
    Options gotPairs;
    for (const command_option& o : got)
        gotPairs.append({QChar(QLatin1Char(o.letter)), o.value});
    // Lists compare by position, so the order of the options on the command line has to be kept.
    QCOMPARE(gotPairs, options);
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
