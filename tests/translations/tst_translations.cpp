// The translation sources: every message of every language translated with
// the source's placeholders, line breaks and menu accelerator; every compiled
// translation loads; and the sources are fresh: refreshed from the code into
// copies, they gain no untranslated message and lose none; a language
// says "no description" with one word, its glossary's, in every list; and a
// text that stands alone reads as the language's glossary settles it.

#include "tests/translations/ts_file.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QString sourceDir() { return qEnvironmentVariable("ZR_SOURCE_DIR", QStringLiteral(ZR_SOURCE_DIR_BUILT)); }

QStringList tsFiles()
{
    const QDir dir(sourceDir() + QStringLiteral("/translations"));
    QStringList out;
    for (const QString& f : dir.entryList({ QStringLiteral("Orvanta733_*.ts") }, QDir::Files, QDir::Name))
        out << dir.filePath(f);
    return out;
}

// The placeholders of a text (%1 .. %99, %n), sorted, repeats kept.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

// The accelerator marks of a text: single '&' before a character ("&&" is a
// plain ampersand).
int accelerators(const QString& text)
{
    int n = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++n;
    }
    return n;
}

// What is wrong with one message's translation, or nothing.
QString fault(const Message& m)
{
    if (!m.type.isEmpty())
        return m.type;
    if (m.forms.isEmpty())
        return QStringLiteral("no translation");
    const QStringList wanted = placeholders(m.source);
    for (const QString& t : m.forms) {
        if (t.trimmed().isEmpty())
            return QStringLiteral("empty");
        if (placeholders(t) != wanted)
            return QStringLiteral("placeholders in \"%1\"").arg(t);
        if (t.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
            return QStringLiteral("line breaks in \"%1\"").arg(t);
        if (accelerators(t) != (accelerators(m.source) > 0 ? 1 : 0))
            return QStringLiteral("accelerator in \"%1\"").arg(t);
    }
    return QString();
}

// The glossary's rows of a language: each row's English term (its first
// cell) with its word (the second cell).
QHash<QString, QString> glossaryWords(const QString& tsPath, const QString& code)
{
    QHash<QString, QString> words;
    QFile glossary(QFileInfo(tsPath).dir().filePath(QStringLiteral("glossary_%1.md").arg(code)));
    if (!glossary.open(QIODevice::ReadOnly))
        return words;
    for (const QString& line : QString::fromUtf8(glossary.readAll()).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        if (line.startsWith(QLatin1Char('|')) && cells.size() >= 4)
            words.insert(cells[1].trimmed(), cells[2].trimmed());
    }
    return words;
}

// Texts that stand alone, with no page around them to say what they mean,
// or that name one idea on several pages, and the glossary term that
// settles their word in every language, as it is written: its capitals, its
// punctuation (a no-break space written as a space). A text without a
// context is settled in every context that holds it.
constexpr struct
{
    const char* term;
    const char* context;
    const char* source;
} settledTexts[] = {
    // The selection's entry in the visualisation's light control by groups
    // menu, beside the groups' names, and its light control dialog's title.
    { "selected (fixtures)", "zrVGraph_class", "selected" },
    // The choice that inverts a selection of channels or steps.
    { "Invert (selection)", nullptr, "Invert" },
    // The field of a file's name on the copying tabs and the library box.
    { "File: (field)", nullptr, "File:" },
    // The light presentation menu's modes with every fixture lit or dark.
    { "All fixt. on", "zrVGraph_class", "All fixt. on" },
    { "All fixt. off", "zrVGraph_class", "All fixt. off" },
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void compiledTranslationLoads_data();
    void compiledTranslationLoads();
    void sourcesAreFresh();
    void noDescriptionOneWord_data();
    void noDescriptionOneWord();
    void glossaryWord_data();
    void glossaryWord();
};

void TestTranslations::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = tsFiles();
    QVERIFY(files.size() >= 6);
    for (const QString& f : files)
        QTest::newRow(qPrintable(QFileInfo(f).fileName())) << f;
}

void TestTranslations::everyMessageTranslated()
{
    QFETCH(QString, path);
    const TsFile ts = readTs(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    const QString code = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    QCOMPARE(ts.language.left(2), code);
    QVERIFY(ts.messages.size() > 1000);
    QStringList faults;
    for (const Message& m : ts.messages) {
        QString f = fault(m);
        // Texts that are data: "en" names the language whose descriptions
        // the fixtures library gives, and generated group names are found
        // again by their prefix.
        if (f.isEmpty() && m.source == QLatin1String("en") && m.forms.first() != code)
            f = QStringLiteral("language code \"%1\"").arg(m.forms.first());
        if (f.isEmpty() && m.source.startsWith(QLatin1String("Range_")) && m.forms.first() != m.source)
            f = QStringLiteral("group name translated");
        if (!f.isEmpty())
            faults << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, f);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, first:\n").arg(faults.size())
                                       + faults.mid(0, 15).join(QLatin1Char('\n'))));
}

void TestTranslations::compiledTranslationLoads_data() { everyMessageTranslated_data(); }

// The compiled file the program lists loads and gives the sources' texts,
// plural forms included.
void TestTranslations::compiledTranslationLoads()
{
    QFETCH(QString, path);
    const TsFile ts = readTs(path);
    const QString qm = QStringLiteral(ZR_QM_DIR "/") + QFileInfo(path).completeBaseName() + QStringLiteral(".qm");
    QTranslator translator;
    QVERIFY2(translator.load(qm), qPrintable(qm));
    QVERIFY(!translator.isEmpty());
    int checked = 0;
    for (const Message& m : ts.messages) {
        if (!m.type.isEmpty())
            continue;
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
        const char* disambiguation = comment.isEmpty() ? nullptr : comment.constData();
        if (m.numerus) {
            const QString one = translator.translate(context, source, disambiguation, 1);
            QCOMPARE(one, m.forms.first());
        } else {
            QCOMPARE(translator.translate(context, source, disambiguation), m.forms.first());
        }
        ++checked;
    }
    QVERIFY(checked > 0);
}

// Refreshing copies of the sources from the code adds no message and drops
// none: a text added to the code without its translations, or a translation
// left for a text the code no longer has, fails here. The scene and mask
// pages' shared texts are listed for both pages.
void TestTranslations::sourcesAreFresh()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QStringList copies;
    QHash<QString, QSet<QString>> before;
    for (const QString& f : tsFiles()) {
        const QString copy = tmp.filePath(QFileInfo(f).fileName());
        QVERIFY(QFile::copy(f, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        copies << copy;
        for (const Message& m : readTs(f).messages)
            before[copy].insert(m.key());
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceDir());
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args { QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
        QStringLiteral("-recursive") };
    args << QStringLiteral(ZR_TR_DIRS).split(QLatin1Char(','), Qt::SkipEmptyParts) << QStringLiteral("-ts")
         << copies;
    lupdate.start(QStringLiteral(ZR_LUPDATE), args);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    for (const QString& copy : std::as_const(copies)) {
        const TsFile ts = readTs(copy);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QSet<QString> after;
        QStringList untranslated;
        for (const Message& m : ts.messages) {
            after.insert(m.key());
            if (m.type == QLatin1String("unfinished"))
                untranslated << m.context + QLatin1Char(' ') + m.source;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(QFileInfo(copy).fileName() + QStringLiteral(" lacks:\n")
                                             + untranslated.mid(0, 15).join(QLatin1Char('\n'))));
        QCOMPARE(after.size(), before[copy].size());
        QVERIFY(after == before[copy]);
    }

    // Texts the shared scene and mask editor passes to pageText() reach
    // the sources through its table only.
    const QDir scenes(sourceDir() + QStringLiteral("/editors/scenes"));
    static const QRegularExpression call(QStringLiteral("pageText\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    const TsFile first = readTs(copies.first());
    QSet<QString> keys;
    for (const Message& m : first.messages)
        keys.insert(m.key());
    int calls = 0;
    for (const QString& f : scenes.entryList({ QStringLiteral("*.cpp") }, QDir::Files)) {
        QFile file(scenes.filePath(f));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (auto it = call.globalMatch(code); it.hasNext();) {
            QString text;
            for (auto p = piece.globalMatch(it.next().captured(1)); p.hasNext();)
                text += p.next().captured(1);
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
            for (const char* context : { "ascene_settings_widget", "amask_settings_widget" }) {
                const QString key = QLatin1String(context) + QChar(0x1f) + text + QChar(0x1f);
                QVERIFY2(keys.contains(key), qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(context), text)));
            }
            ++calls;
        }
    }
    QVERIFY(calls > 0);
}

void TestTranslations::noDescriptionOneWord_data() { everyMessageTranslated_data(); }

// An item without a description reads alike in every list of a language,
// the monitoring windows' "no description..." too (the same word and the
// dots), and the language's glossary names that word for the next
// translator.
void TestTranslations::noDescriptionOneWord()
{
    QFETCH(QString, path);
    const TsFile ts = readTs(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QSet<QString> words;
    QSet<QString> dotted;
    for (const Message& m : ts.messages) {
        if (!m.type.isEmpty() || m.forms.isEmpty())
            continue;
        if (m.source == QLatin1String("no description"))
            words.insert(m.forms.first());
        else if (m.source == QLatin1String("no description..."))
            dotted.insert(m.forms.first());
    }
    QCOMPARE(words.size(), 1);
    const QString word = *words.begin();
    QCOMPARE(dotted, QSet<QString> { word + QStringLiteral("...") });
    const QString code = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    QVERIFY2(glossaryWords(path, code).value(QStringLiteral("no description")) == word,
        qPrintable(QStringLiteral("glossary_%1.md has no row \"| no description |\" naming \"%2\"").arg(code, word)));
}

void TestTranslations::glossaryWord_data() { everyMessageTranslated_data(); }

// A text settled in the glossary reads as the language's glossary says.
void TestTranslations::glossaryWord()
{
    QFETCH(QString, path);
    const TsFile ts = readTs(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    const QString code = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    const QHash<QString, QString> words = glossaryWords(path, code);
    QVERIFY(!words.isEmpty());
    QStringList faults;
    const auto written = [](QString text) { return text.replace(QChar(0xa0), QLatin1Char(' ')); };
    for (const auto& settled : settledTexts) {
        const QString term = QLatin1String(settled.term);
        QList<const Message*> held;
        for (const Message& m : ts.messages)
            if ((!settled.context || m.context == QLatin1String(settled.context))
                && m.source == QLatin1String(settled.source))
                held << &m;
        QVERIFY2(!held.isEmpty(), settled.source);
        if (!words.contains(term)) {
            faults << QStringLiteral("the glossary has no row \"| %1 |\" (\"%2\" reads \"%3\")")
                          .arg(term, QLatin1String(settled.source), held.first()->forms.value(0));
            continue;
        }
        for (const Message* m : std::as_const(held)) {
            const QString translation = m->forms.value(0);
            if (written(translation) != words.value(term))
                faults << QStringLiteral("%1 \"%2\" reads \"%3\", the glossary's \"%4\" says \"%5\"")
                              .arg(m->context, m->source, translation, term, words.value(term));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
