// What the program takes at start-up: the icons, the compiled translations
// beside the program, and the font substitutes for the fixed page layouts.

#include "app/font_substitutes.h"
#include "resources/init_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QTranslator>

// Checks what the program loads at start-up through tables of cases: a slot ending in _data fills
// rows, and the slot it is named after runs once for each of them. initTestCase() runs before the
// others, so that the icons can be looked up under ":/". The translation tests read the directory
// that the build passes in as ZR_QM_DIR, and the font tests ask Qt which family it really uses.
// Translators and font substitutes are application-wide state, so the order of the steps inside
// those tests matters.
class tst_resources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void iconsLoad_data();
    void iconsLoad();
    void translationFilesBesideProgram();
    void translationsTranslate_data();
    void translationsTranslate();
    void fontsSubstituted_data();
    void fontsSubstituted();
};

void tst_resources::initTestCase() { initResources(); }

void tst_resources::iconsLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size"); // empty: any size
    const char* menu[] = { "exit", "fileopen", "filesave", "filenew", "szukaj", "wrench", "verify", "message", "xl_sh",
        "zoomin", "zoomout", "lupka", "select", "deselect", "invert" };
    for (const char* n : menu)
        QTest::newRow(n) << QString::fromLatin1(n) << QSize();
    // Shown unscaled: the fixture marks fill a fixed 21 x 21 label, the
    // colour button shows its icon at 18 x 18.
    for (const char* n : { "LE-zr", "LE-zs", "LE-cr", "LE-cs" })
        QTest::newRow(n) << QString::fromLatin1(n) << QSize(21, 21);
    QTest::newRow("colors") << QStringLiteral("colors") << QSize(18, 18);
    for (const char* n : { "en", "pl", "de", "fr", "it", "es", "ru" })
        QTest::newRow(n) << QString::fromLatin1(n) << QSize();
}

void tst_resources::iconsLoad()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = QStringLiteral(":/%1.png").arg(name);
    // Checked before decoding, so that a missing resource and an unreadable image fail on
    // different lines; the message carries the path.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage img(path);
    QVERIFY(!img.isNull());
    // A default QSize() is -1 x -1 and not valid, so the rows of any size skip this comparison.
    // QSize(0, 0) would be valid and would be compared.
    if (size.isValid())
        QCOMPARE(img.size(), size);
    // Only the width is held to the 16 pixel minimum, and only where the row gives no exact size.
    QVERIFY(img.width() >= 16 || size.isValid());
    // Not blank: some pixel is drawn.
    bool drawn = false;
    // Both loop conditions look at drawn, so the scan ends at the first pixel that is not fully
    // transparent. An image without an alpha channel passes at its first pixel, as its alpha reads
    // 255.
    for (int y = 0; y < img.height() && !drawn; ++y)
        for (int x = 0; x < img.width() && !drawn; ++x)
            drawn = qAlpha(img.pixel(x, y)) > 0;
    QVERIFY(drawn);
    QVERIFY(!QIcon(path).isNull());
}

void tst_resources::translationFilesBesideProgram()
{
    const QDir dir(QStringLiteral(ZR_QM_DIR));
    // Sorting by name makes the list comparable with the alphabetical one below. The wildcard also
    // catches a language added later, so a new .qm file needs its entry there.
    const QStringList found = dir.entryList({ QStringLiteral("Orvanta733_*.qm") }, QDir::Files, QDir::Name);
    const QStringList expected { "Orvanta733_de.qm", "Orvanta733_es.qm", "Orvanta733_fr.qm", "Orvanta733_it.qm",
        "Orvanta733_pl.qm", "Orvanta733_ru.qm" };
    // English is the source language: an English file would list it twice.
    QCOMPARE(found, expected);
}

void tst_resources::translationsTranslate_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translated");
    QTest::newRow("pl") << "pl"
                        << "&File"
                        << "&Plik";
    QTest::newRow("de") << "de"
                        << "Open configuration file" << QString::fromUtf8("Konfigurationsdatei öffnen");
    QTest::newRow("fr") << "fr"
                        << "Help"
                        << "Aide";
    QTest::newRow("it") << "it"
                        << "Language"
                        << "Lingua";
    QTest::newRow("es") << "es"
                        << "Change language to: "
                        << "Cambiar idioma a: ";
    QTest::newRow("ru") << "ru"
                        << "&Exit" << QString::fromUtf8("В&ыход");
}

void tst_resources::translationsTranslate()
{
    QFETCH(QString, code);
    QFETCH(QString, source);
    QFETCH(QString, translated);
    QTranslator tr;
    // ZR_QM_DIR has to be a string literal, as it is joined to the file name at compile time; for
    // "pl" the name ends in Orvanta733_pl.qm.
    QVERIFY(tr.load(QStringLiteral(ZR_QM_DIR "/Orvanta733_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&tr);
    const QByteArray src = source.toUtf8();
    // The context "gui_class" is part of the key: the same text under another context would not be
    // found.
    QCOMPARE(QCoreApplication::translate("gui_class", src.constData()), translated);
    // Texts without a translation stay English.
    QCOMPARE(QCoreApplication::translate("gui_class", "no such text"), QStringLiteral("no such text"));
    QCoreApplication::removeTranslator(&tr);
    // With the translator gone the source text has to return, which shows that the translation
    // above came from this file and not from one left installed.
    QCOMPARE(QCoreApplication::translate("gui_class", src.constData()), source);
}

void tst_resources::fontsSubstituted_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dialog font") << "MS Shell Dlg"
                                 << "Liberation Sans";
    QTest::newRow("dialog font 2") << "MS Shell Dlg 2"
                                   << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Liberation Sans";
    QTest::newRow("narrow") << "Arial Narrow"
                            << "Liberation Sans Narrow";
}

void tst_resources::fontsSubstituted()
{
    QFETCH(QString, asked);
    QFETCH(QString, shown);
    // A machine without the font fails here with a clear message, instead of at the family
    // comparison at the end.
    QVERIFY2(QFontDatabase::hasFamily(shown), "fonts-liberation is not installed");
    installFontSubstitutes();
    installFontSubstitutes(); // a second call must not pile up entries
    const QStringList subs = QFont::substitutes(asked);
    // Has to come before first(), which may not be called on an empty list; QVERIFY leaves the
    // function when it fails.
    QVERIFY(!subs.isEmpty());
    QCOMPARE(subs.first().compare(shown, Qt::CaseInsensitive), 0);
    // Two entries after two calls: had each call appended its pair again, there would be four.
    QCOMPARE(subs.size(), 2);
    // The substitution list alone proves little; QFontInfo reports the family that Qt matched for
    // the name asked.
    QCOMPARE(QFontInfo(QFont(asked, 10)).family(), shown);
}

// The icons and fonts need a GUI application object, which this macro creates before the tests
// run.
QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
