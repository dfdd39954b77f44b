// Reading and writing the XML-like text: the round trip, the parse table
// with its error markers, and hostile inputs that must end with a report.

#include "tests/xml/xml_dump.h"
#include "xml/xml_markers.h"
#include "xml/xml_parser.h"
#include "xml/xml_reader.h"
#include "xml/xml_writer.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Reads from a local copy, because QTextStream takes a pointer to a string it may change and that
// string must outlive the stream. The defaults give the plain read: no line handed in beforehand,
// no recovery and lenient checks.
std::unique_ptr<xml_doc> readText(const QString& text, const QString& firstLine = QString(),
    xml_recovery recovery = xml_recovery::none, xml_checks checks = xml_checks::lenient)
{
    QString copy = text;
    QTextStream s(&copy, QIODevice::ReadOnly);
    return readXmlDocument(s, firstLine, recovery, checks);
}

QString writeText(const xml_node& n)
{
    QString out;
    QTextStream s(&out);
    writeNode(s, n);
    s.flush();
    return out;
}

// A document with every kind of content the writer produces.
std::unique_ptr<xml_doc> sampleDocument()
{
    // The document itself sits at level -1, so the elements at the top of the text are at level 0.
    auto root = std::make_unique<xml_doc>(-1);
    root->name = xmlmark::root;
    xml_node* project = root->addChild("project");
    project->setAttribute("version", "3");
    project->comment = "saved by hand";
    // The value holds the characters "&lt;" as typed text. If they were written unescaped, reading
    // back would turn them into "<" and the round trip would fail.
    project->setElement("desc", "Scene &lt;1&gt;")->setAttribute("nr", "0");
    project->setElement("empty", "")->setAttribute("flag", "yes");
    // The reader joins the lines of a value with CR LF, so this pair compares equal after reading
    // where a lone LF would not.
    project->setElement("multi", "line 1\r\nline 2");
    xml_node* lib = project->addChild("library");
    // Several items of the same name, each with leaves, a node and a node inside that, check that
    // repeated names stay separate and in order.
    for (int i = 1; i <= 3; ++i) {
        xml_node* item = lib->addChild("item");
        item->setAttribute("nr", QString::number(i));
        item->setElement("provider", "Acme");
        item->setElement("model", QString("Par %1").arg(i));
        xml_node* dmx = item->addChild("dmx");
        dmx->setElement("range", "4");
        xml_node* ch = dmx->addChild("channel");
        ch->setAttribute("nr", "1");
        ch->setElement("function", "brightness");
        ch->setElement("color", "255,0,0")->setAttribute("name", "R");
    }
    // A second element at the top level. A text cut just before it is still a sound document,
    // which wholeDocumentCutAnywhere() has to allow for.
    root->addChild("tail")->setElement("x", "1 > 0");
    return root;
}

} // namespace

// Feeds text to the reader and compares the resulting tree, as a dump string, with the expected
// one. Faults do not throw: the reader leaves markers in the tree, as an attribute or a leaf named
// @error, and isValid() turns false when it meets one. Lenient and whole checks, with or without
// recovery, differ in which damage gets a marker. The slots for large and broken input check that
// reading ends with a usable report.
class TestXmlReader : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void writerLayout();
    void parseTable_data();
    void parseTable();
    void firstLineFromCaller();
    void parseAttributes_data();
    void parseAttributes();
    void levelsAfterReading();
    void truncatedAnywhere();
    void binaryGarbage();
    void tenMegabyteLines_data();
    void tenMegabyteLines();
    void deepNesting();
    void streamError();
    void strayClosingTags_data();
    void strayClosingTags();
    void wholeDocumentChecks_data();
    void wholeDocumentChecks();
    void wholeDocumentCutAnywhere();
    void documentEnding_data();
    void documentEnding();
};

void TestXmlReader::roundTrip()
{
    const auto doc = sampleDocument();
    const QString text = writeText(*doc);
    const auto back = readText(text);
    QVERIFY(back->isValid());
    QCOMPARE(xmlDump(*back), xmlDump(*doc));
    // Writing the tree that was read must give the same text again, so saving an unchanged
    // document alters nothing, its layout included.
    QCOMPARE(writeText(*back), text);
}

void TestXmlReader::writerLayout()
{
    xml_node root(-1);
    root.name = xmlmark::root;
    xml_node* n = root.addChild("n");
    n->setAttribute("a", "1");
    n->attributes.append(QString(), QString()); // writes nothing, but its blank
    n->comment = "c";
    n->setElement("l", "v");
    n->setElement("e", "");
    xml_node* emptyChild = n->addChild("k");
    emptyChild->setAttribute("z", "2");
    // The root writes no line of its own. Inside a node come the comment, then the leaves, then
    // the child nodes, indented by one blank; a leaf without a value and a node without content
    // close themselves.
    QCOMPARE(writeText(root),
        QString("<n a=\"1\" >\n"
                " <!-- c -->\n"
                " <l>v</l>\n"
                " <e/>\n"
                " <k z=\"2\"/>\n"
                "</n>\n"));
    xml_node emptyRoot(-1);
    emptyRoot.name = xmlmark::root;
    // With no line for the root, a document without content is an empty text.
    QCOMPARE(writeText(emptyRoot), QString());
}

// In the expected trees name:'value' is a leaf, name{...} a node, [..] the attributes and #text a
// comment. Leaves are listed before child nodes whatever their order in the text.
void TestXmlReader::parseTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("valid");

    QTest::newRow("one leaf") << "<a>1</a>"
                              << "@root{a:'1'}" << true;
    QTest::newRow("node with leaves") << "<p>\n <a>1</a>\n <b x=\"2\"/>\n</p>\n"
                                      << "@root{p{a:'1';b[x=2]:''}}" << true;
    QTest::newRow("blank and declaration lines skipped")
        << "<?xml version=\"1.0\"?>\n\n   \n  <!DOCTYPE x>\n<a>1</a>\n\n<b>2</b>"
        << "@root{a:'1';b:'2'}" << true;
    // The empty line counts as the start of a value, so p becomes a leaf. Meeting <a> instead of
    // </p> marks it unclosed, a lands in the root, and the later </p> ends the reading there.
    QTest::newRow("blank line after opening tag") << "<p>\n\n <a>1</a>\n</p>"
                                                  << "@root{p[@error=unclosed]:'\\r\\n ';a:'1'}" << false;
    QTest::newRow("several elements on one line") << "<a>1</a><b>2</b> <c/>"
                                                  << "@root{a:'1';b:'2';c:''}" << true;
    QTest::newRow("first child on the opening line") << "<p><a>1</a>\n<b>2</b>\n</p>"
                                                     << "@root{p{a:'1';b:'2'}}" << true;
    // Without quotes the value comes out empty and the rest of the tag, here y, is dropped. The
    // lenient read leaves no marker.
    QTest::newRow("attribute without quotes") << "<a x=1 y>v</a>"
                                              << "@root{a[x=]:'v'}" << true;
    // The tree holds each name once, in its first place and with its last value: x=1, y=2, x=3
    // becomes x=3, y=2.
    QTest::newRow("repeated attribute on a leaf") << "<a x=\"1\" y=\"2\" x=\"3\">v</a>"
                                                  << "@root{a[x=3,y=2]:'v'}" << true;
    QTest::newRow("repeated attribute on a node") << "<p x=\"1\" x=\"2\">\n<a/>\n</p>"
                                                  << "@root{p[x=2]{a:''}}" << true;
    QTest::newRow("tab in a tag") << "<a\tx=\"1\">v</a>"
                                  << "@root{a[x=1]:'v'}" << true;
    QTest::newRow("text before a tag dropped") << "junk<a>1</a>"
                                               << "@root{a:'1'}" << true;
    // The wrong closing tag marks a, and the fault spreads to p around it. Reading stops there, so
    // <c/> is missing from the tree.
    QTest::newRow("mismatched closing tag") << "<p>\n<a>1</b>\n</p>\n<c/>"
                                            << "@root{p[@error=unclosed]{a[@error=unclosed]:'1'}}" << false;
    // Only "</a>" written exactly closes the element; the blank makes it a mismatch.
    QTest::newRow("blank before closing >") << "<a>1</a >"
                                            << "@root{a[@error=unclosed]:'1'}" << false;
    // Nothing is open that </x> could close, so it ends the document without a marker, and b is
    // not read.
    QTest::newRow("closing tag at top level ends reading") << "<a>1</a>\n</x>\n<b>2</b>"
                                                           << "@root{a:'1'}" << true;
    // The text met before <q> is kept as a leaf named value inside q, and p does not appear. The
    // tree still counts as valid.
    QTest::newRow("text mixed with elements") << "<p>text\n<q>\n<a/>\n</q>\n</p>"
                                              << "@root{q{a:'';value:'text\\r\\n'}}" << true;
    // No element follows to carry the fault, so it sits in an unnamed entry at the end.
    QTest::newRow("invalid line then no element") << "<a>1</a>\njunk"
                                                  << "@root{a:'1';{@error:'invalid line'}}" << false;
    // The fault is stored in the element read next. That turns the leaf a into a node, and its
    // text moves to a leaf named value. Text on the same line as the tag is dropped without a
    // marker instead.
    QTest::newRow("invalid line goes into the next element") << "junk\n<a>1</a>"
                                                             << "@root{a{@error:'invalid line';value:'1'}}" << false;
    QTest::newRow("only > before <") << "x > y < z\n<a/>"
                                     << "@root{a{@error:'invalid line'}}" << false;
    // The text read so far is kept beside the marker, so a report can show where the file broke
    // off. Each line read adds its CR LF, the last one too.
    QTest::newRow("EOF inside a value") << "<a>line1\nline2"
                                        << "@root{a{@error:'unexpected EOF !';value:'line1\\r\\nline2\\r\\n'}}"
                                        << false;
    // The lenient read accepts a missing closing tag at the end of the text; the whole check in
    // wholeDocumentChecks_data() marks it.
    QTest::newRow("node still open at the end") << "<p>\n<a>1</a>"
                                                << "@root{p{a:'1'}}" << true;
    QTest::newRow("comment before closing tag") << "<p>\n<a>1</a>\n <!-- note -->\n</p>"
                                                << "@root{p#note{a:'1'}}" << true;
    // A comment gives the node no content, so p ends as a leaf with an empty value, and the
    // comment is not in the tree.
    QTest::newRow("comment only node becomes a leaf") << "<p>\n <!-- c -->\n</p>"
                                                      << "@root{p:''}" << true;
    // The second comment never closes, and the first is lost with it, but the element after it
    // still reads.
    QTest::newRow("unterminated comment clears it") << "<p>\n<!-- a -->\n<!-- b\n<a/>\n</p>"
                                                    << "@root{p{a:''}}" << true;
    QTest::newRow("multi-line value") << "<a>l1\nl2</a>"
                                      << "@root{a:'l1\\r\\nl2'}" << true;
    QTest::newRow("> in a value") << "<a>x > y</a>\n<b/>"
                                  << "@root{a:'x > y';b:''}" << true;
    // Files written before values were escaped hold "<" raw: where the line
    // ends in the element's one closing tag, the value is read whole.
    QTest::newRow("< in a value") << "<a>x < y</a>"
                                  << "@root{a:'x < y'}" << true;
    QTest::newRow("tag-like text in a value") << "<p>\n<a>Spot <left></a>\n<b><front> wash</b>\n</p>"
                                              << "@root{p{a:'Spot <left>';b:'<front> wash'}}" << true;
    // The counterpart of the rows above: this line too ends in the element's own closing tag, yet
    // its inner text consists of whole elements and is read as such.
    QTest::newRow("one-line elements stay elements") << "<p><a/></p>\n<q><a>1</a></q>"
                                                     << "@root{p{a:''};q{a:'1'}}" << true;
    // In the value, "&&" gives "&", and "&#13;" and "&#10;" right after it give CR and LF. The
    // escaped "</y>" must not be taken for a closing tag.
    QTest::newRow("escaped value and attribute")
        << "<a v=\"&lt;&quot;&&\">x &lt;/y&gt; &&&#13;&#10;z</a>" << "@root{a[v=<\"&]:'x </y> &\\r\\nz'}" << true;
    // The first inner quote ends the value, so v is "say " and the rest becomes an attribute named
    // hi"" with no value.
    QTest::newRow("quote in an attribute value") << "<a v=\"say \"hi\"\">1</a>"
                                                 << "@root{a[v=say ,hi\"\"=]:'1'}" << true;
    QTest::newRow("empty text") << ""
                                << "@root{}" << true;
    QTest::newRow("blank lines only") << "\n  \n\t\n"
                                      << "@root{}" << true;
    // A blank right after "<" makes the whole tag text the name, so no attribute is split off.
    QTest::newRow("name beginning with a blank") << "< a x=\"1\"/>"
                                                 << "@root{ a x=\"1\":''}" << true;
    QTest::newRow("empty tag") << "<>"
                               << "@root{{@error:'unexpected EOF !'}}" << false;
}

void TestXmlReader::parseTable()
{
    QFETCH(QString, text);
    const auto doc = readText(text);
    QTEST(xmlDump(*doc), "tree");
    QTEST(doc->isValid(), "valid");
}

void TestXmlReader::firstLineFromCaller()
{
    // The line handed in is read ahead of the stream's text, as a line of its own.
    const auto doc = readText("<b>2</b>\n", "<a>1</a>");
    QCOMPARE(xmlDump(*doc), QString("@root{a:'1';b:'2'}"));
}

void TestXmlReader::parseAttributes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("attrs");
    QTest::newRow("two") << " a=\"1\"  b=\"two words\" "
                         << "[a=1,b=two words]";
    // The missing quotes lose the value, and b after it is not read.
    QTest::newRow("no quotes") << "a=1 b"
                               << "[a=]";
    QTest::newRow("no equals") << "flag"
                               << "[flag=]";
    // The blank before the equals sign stays part of the name, so a lookup of "a" would not find
    // it.
    QTest::newRow("name kept untrimmed") << "a =\"1\""
                                         << "[a =1]";
    QTest::newRow("one quote") << "a=\"1"
                               << "[a=]";
    // The function only appends. The folding of repeated names seen in parseTable_data() is not
    // done here.
    QTest::newRow("repeated kept raw") << "a=\"1\" a=\"2\""
                                       << "[a=1,a=2]";
    QTest::newRow("empty") << "   "
                           << "";
}

void TestXmlReader::parseAttributes()
{
    QFETCH(QString, text);
    // The call below needs the leading "::", because inside this class the plain name means the
    // test slot.
    xml_attr_list list;
    ::parseAttributes(text, list);
    QTEST(xmlDumpAttrs(list), "attrs");
}

void TestXmlReader::levelsAfterReading()
{
    const auto doc = readText("<p>\n<a/>\n<q>\n<b>1</b>\n</q>\n</p>\n<c/>");
    // xmlLevels() also lists leaves before nodes, so c comes before p although it stands last in
    // the text.
    QCOMPARE(xmlLevels(*doc), QString("@root:-1 c:0 p:0 a:1 q:1 b:2"));
    // Reading leaves no search position behind in the document.
    QCOMPARE(doc->cursor, -1);
}

void TestXmlReader::truncatedAnywhere()
{
    const QString text = writeText(*sampleDocument());
    int invalid = 0;
    // Starts with the empty text and stops one short of the full one.
    for (int cut = 0; cut < text.size(); ++cut) {
        const auto doc = readText(text.left(cut));
        if (!doc->isValid())
            ++invalid;
        // Whatever was read can be written out for the report.
        writeText(xml_node(*doc, -1));
    }
    // Only some cuts have to be noticed: the lenient read takes the empty text, or one that breaks
    // off between elements, as valid. wholeDocumentCutAnywhere() is the stricter version.
    QVERIFY(invalid > 0);
    // Cut inside a value: the marker says so.
    const auto doc = readText(text.left(text.indexOf("line 1") + 3));
    QVERIFY(!doc->isValid());
    // The cut leaves "lin" of the value, and the marker shows up in the written text as a leaf.
    QVERIFY(writeText(*doc).contains("<@error>unexpected EOF !</@error>"));
}

void TestXmlReader::binaryGarbage()
{
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator rng(733);
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(rng.bounded(256));
    QTextStream s(bytes);
    // Latin-1 maps each byte to one character, so all 256 values reach the reader and none is lost
    // in decoding.
    s.setEncoding(QStringConverter::Latin1);
    const auto doc = readXmlDocument(s);
    // Random bytes cannot hold a well-formed document of this size.
    QVERIFY(!doc->isValid());
}

// Each row puts the reader's work into a single line: many elements, one value without an end,
// nesting without an end, or brackets that form no tag.
void TestXmlReader::tenMegabyteLines_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("valid");
    QTest::newRow("leaves on one line") << "<a>x</a>"
                                        << "" << true;
    QTest::newRow("one value") << "xxxxxxxx"
                               << "<a>" << false; // runs to the end of the text
    QTest::newRow("opening tags") << "<a>"
                                  << "" << false;
    QTest::newRow("no tag at all") << "<<<<"
                                   << "" << false;
}

void TestXmlReader::tenMegabyteLines()
{
    QFETCH(QString, unit);
    QFETCH(QString, prefix);
    // The division keeps every row near 10,485,760 characters: "<a>x</a>" has 8, so it repeats
    // 1,310,720 times. Work that grew with the rest of the line for each element would make this
    // test crawl.
    const QString line = prefix + unit.repeated(10 * 1024 * 1024 / unit.size());
    const auto doc = readText(line);
    QTEST(doc->isValid(), "valid");
    // Even a read that fails must leave something in the tree, be it content or a marker.
    QVERIFY(!doc->elements.empty() || !doc->children.empty());
}

void TestXmlReader::deepNesting()
{
    // The closing tags match, so nesting depth is the only fault in this text.
    const QString text = QString("<a>\n").repeated(100000) + "<b>1</b>\n" + QString("</a>\n").repeated(100000);
    const auto doc = readText(text);
    QVERIFY(!doc->isValid());
    int depth = 0;
    const xml_node* n = doc.get();
    // Follows the first child in a loop, not by recursion, and counts the nodes below the root.
    while (!n->children.empty()) {
        n = n->children.front().get();
        ++depth;
    }
    // The reader stops at its limit and puts the marker into the deepest node it made, where the
    // walk ends.
    QCOMPARE(depth, xmlMaxDepth);
    QCOMPARE(n->element(xmlmark::error)->value, xmlmark::tooDeep);
    // The report of such a tree can be written.
    QVERIFY(writeText(xml_node(*doc, -1)).contains(xmlmark::tooDeep));
}

void TestXmlReader::streamError()
{
    QString text = "<a>1</a>";
    QTextStream s(&text, QIODevice::ReadOnly);
    // The status is set before anything is read. The text itself is sound, so only a check of the
    // stream's status can make the call fail, and nothing may have been added to the root by then.
    s.setStatus(QTextStream::ReadCorruptData);
    xml_doc root(-1);
    xml_line_buffer buffer;
    QVERIFY(!parseElement(&root, s, buffer));
    QVERIFY(root.elements.empty());
}

void TestXmlReader::strayClosingTags_data()
{
    QTest::addColumn<QString>("text");
    // "strict" means no recovery here; the checks are lenient in both columns.
    QTest::addColumn<QString>("strict");
    QTest::addColumn<QString>("recovering");
    // Without a fault both read alike, a closing tag at the top level
    // included.
    const QString sound = "<a>\n<b nr=\"1\">x</b>\n<c>\n<d>y</d>\n</c>\n</a>\n</z>\n<e>z</e>\n";
    const QString soundTree = "@root{a{b[nr=1]:'x';c{d:'y'}}}";
    // The element e is missing from both trees, since recovery does not read on past a closing tag
    // at the top level.
    QTest::newRow("no fault") << sound << soundTree << soundTree;
    // A misspelt closing tag ends every element around it without
    // recovery; recovering, it closes its own element and the rest reads.
    QTest::newRow("misspelt closing tag")
        << "<a>\n<s>\n<i nr=\"1\">x</j>\n<i nr=\"2\">y</i>\n</s>\n<t>z</t>\n</a>\n"
        << "@root{a[@error=unclosed]{s[@error=unclosed]{i[nr=1,@error=unclosed]:'x'}}}"
        << "@root{a{t:'z';s{i[nr=1,@error=unclosed]:'x';i[nr=2]:'y'}}}";
    // A closing tag standing where an element is expected.
    QTest::newRow("stray closing tag") << "<a>\n<s>\n<i>x</i>\n</q>\n<i>y</i>\n</s>\n</a>\n"
                                       << "@root{a[@error=unclosed]{s[@error=unclosed]{i:'x'}}}"
                                       << "@root{a{s{i:'x';@error:'unexpected closing tag';i:'y'}}}";
    // A closing tag naming an open element still closes up to it.
    QTest::newRow("missing closing tag") << "<a>\n<s>\n<i>x\n</s>\n<t>z</t>\n</a>\n"
                                         << "@root{a{t:'z';s{i[@error=unclosed]:'x\\r\\n'}}}"
                                         << "@root{a{t:'z';s{i[@error=unclosed]:'x\\r\\n'}}}";
}

void TestXmlReader::strayClosingTags()
{
    QFETCH(QString, text);
    QFETCH(QString, strict);
    QFETCH(QString, recovering);
    QCOMPARE(xmlDump(*readText(text)), strict);
    // Recovery keeps the marker on the faulty element or in the node where the stray tag stood, so
    // the document still counts as damaged although the rest was read.
    QCOMPARE(xmlDump(*readText(text, QString(), xml_recovery::strayClosingTags)), recovering);
}

void TestXmlReader::wholeDocumentChecks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lenient");
    QTest::addColumn<QString>("whole");
    const QString sound = "<a>\n <b nr=\"1\">x</b>\n <c>\n  <d>y\nz</d>\n </c>\n</a>\n<e/>\n\n";
    const QString soundTree = "@root{e:'';a{b[nr=1]:'x';c{d:'y\\r\\nz'}}}";
    QTest::newRow("sound document") << sound << soundTree << soundTree;
    // Both a and c are open where the text stops. The whole check marks each of them, while the
    // lenient tree shows no sign of the cut.
    QTest::newRow("cut between elements")
        << "<a>\n <b>x</b>\n <c>\n  <d>y</d>\n"
        << "@root{a{b:'x';c{d:'y'}}}"
        << "@root{a{b:'x';@error:'unexpected EOF !';c{d:'y';@error:'unexpected EOF !'}}}";
    // The lenient read ends the second item at the next tag without a marker and loses the third.
    // The whole check marks the unclosed item and reads on.
    QTest::newRow("value not closed before the next element")
        << "<s>\n<i nr=\"2\">second\n<i nr=\"3\">third</i>\n</s>\n"
        << "@root{s{i[nr=2]:'second\\r\\n'}}"
        << "@root{s{i[nr=2,@error=unclosed]:'second\\r\\n';i[nr=3]:'third'}}";
    // The value is lost in both modes; the whole check only adds the marker to the element that
    // had the bad attribute.
    QTest::newRow("attribute without quotes") << "<i nr=2>x</i>"
                                              << "@root{i[nr=]:'x'}"
                                              << "@root{i[nr=,@error=bad attribute]:'x'}";
    QTest::newRow("attribute with one quote") << "<i nr=2\">x</i>"
                                              << "@root{i[nr=]:'x'}"
                                              << "@root{i[nr=,@error=bad attribute]:'x'}";
    // The name is the text before the equals sign, n"r", and the value is what the first two
    // quotes enclose, r. The remaining ="1" gives a second attribute with an empty name.
    QTest::newRow("quote before the equals sign") << "<i n\"r\"=\"1\">x</i>"
                                                  << "@root{i[n\"r\"=r,=1]:'x'}"
                                                  << "@root{i[n\"r\"=r,=1,@error=bad attribute]:'x'}";
    QTest::newRow("attribute without a value") << "<i nr>x</i>"
                                               << "@root{i[nr=]:'x'}"
                                               << "@root{i[nr=,@error=bad attribute]:'x'}";
    QTest::newRow("closing tag at the top level, more after it")
        << "<a>1</a>\n</x>\n<b>2</b>\n"
        << "@root{a:'1'}"
        << "@root{a:'1';@error:'text after the end'}";
    // The closing tag alone is enough for the marker, even when only blanks follow it.
    QTest::newRow("stray closing tag at the top level") << "<a>1</a>\n</x>\n \n"
                                                        << "@root{a:'1'}"
                                                        << "@root{a:'1';@error:'text after the end'}";
    // Blank lines behind the last element are no damage, or each file ending in an empty line
    // would fail.
    QTest::newRow("blank lines after the end") << QString("<a>1</a>\n \n\t\n")
                                                         << "@root{a:'1'}"
                                                         << "@root{a:'1'}";
}

// A file that must arrive whole: damage the lenient read passes over
// quietly is marked, and a sound document reads exactly as before.
void TestXmlReader::wholeDocumentChecks()
{
    QFETCH(QString, text);
    QFETCH(QString, lenient);
    QFETCH(QString, whole);
    QCOMPARE(xmlDump(*readText(text)), lenient);
    const auto doc = readText(text, QString(), xml_recovery::none, xml_checks::whole);
    QCOMPARE(xmlDump(*doc), whole);
    // None of the lenient trees here holds a marker, so a document is valid exactly when the whole
    // check added nothing.
    QCOMPARE(doc->isValid(), lenient == whole);
    // Recovery makes no difference in these rows once the whole check is on.
    QCOMPARE(xmlDump(*readText(text, QString(), xml_recovery::strayClosingTags, xml_checks::whole)), whole);
}

// Cut at any character inside an element, a document read whole is never
// taken for sound (a cut between top-level elements leaves a sound, shorter
// document: the readers tell that by what it lacks).
void TestXmlReader::wholeDocumentCutAnywhere()
{
    const QString text = writeText(*sampleDocument());
    // The uncut text must pass first; otherwise failures in the loop would say nothing about the
    // cuts.
    QVERIFY(readText(text, QString(), xml_recovery::none, xml_checks::whole)->isValid());
    // The empty text is left out because it reads as sound, and so is the cut that loses just the
    // final line break, which leaves the document complete.
    for (int cut = 1; cut < text.size() - 1; ++cut) {
        const QString part = text.left(cut);
        // The text then ends between project and tail, with or without the line break, and is a
        // sound shorter document.
        if (part.trimmed().endsWith("</project>"))
            continue;
        const auto doc = readText(part, QString(), xml_recovery::none, xml_checks::whole);
        if (doc->isValid())
            QFAIL(qPrintable(QString("cut at %1 reads as sound: ...%2 as %3").arg(cut).arg(part.right(30), xmlDump(*doc))));
    }
}

void TestXmlReader::documentEnding_data()
{
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ending");
    // The enum goes through the data table as int, so the expected and the reported ending are
    // both cast for the comparison.
    const int nothing = int(xml_ending::nothing), leaf = int(xml_ending::leaf), node = int(xml_ending::node);
    QTest::newRow("empty") << QString() << QString() << nothing;
    // Comments and declaration lines are no elements, so the ending is the same as for an empty
    // text.
    QTest::newRow("blank lines and a comment") << QString() << "\n  \n<!-- note -->\n<?xml x?>\n" << nothing;
    QTest::newRow("one leaf") << QString() << "<a>1</a>" << leaf;
    QTest::newRow("self-closing leaf") << QString() << "<a x=\"1\"/>\n" << leaf;
    QTest::newRow("one node") << QString() << "<a>\n <b/>\n</a>\n" << node;
    // Only the last element at the top level counts; the next row has the reverse order.
    QTest::newRow("a node, then a leaf") << QString() << "<a>\n <b/>\n</a>\n<c>1</c>\n" << leaf;
    QTest::newRow("a leaf, then a node, blanks behind") << QString() << "<c>1</c>\n<a>\n <b/>\n</a>\n \n\t\n" << node;
    QTest::newRow("two nodes on one line") << QString() << "<a><b/></a><c><d/></c>" << node;
    // The leaf comes from the line handed in and the node from the stream, so the ending must
    // follow both sources in order.
    QTest::newRow("the first line read by the caller") << "<a>1</a>"
                                                       << "<b>\n <c/>\n</b>\n"
                                                       << node;
    // An empty stream must not reset the ending that the first line gave.
    QTest::newRow("the first line alone") << "<a>1</a>" << QString() << leaf;
    // What the reading ends at counts, not what stands behind it.
    QTest::newRow("a leaf before a closing tag at the top level")
        << QString() << "<a>\n <b/>\n</a>\n<c>1</c>\n</x>\n<d>\n <e/>\n</d>\n"
        << leaf;
}

// What a document's text ends with: files without a root element tell a
// text cut between two elements by it.
void TestXmlReader::documentEnding()
{
    QFETCH(QString, firstLine);
    QFETCH(QString, text);
    QFETCH(int, ending);
    // The ending must not depend on the checks, even in the row with a stray closing tag, which
    // the whole check marks as damage.
    for (const xml_checks checks : { xml_checks::lenient, xml_checks::whole }) {
        // Each pass needs a fresh stream, because the first read uses it up.
        QString copy = text;
        QTextStream s(&copy, QIODevice::ReadOnly);
        // Starting from -1 makes the comparison fail if the reader never sets the ending, provided
        // no enumerator has that value.
        xml_ending got = xml_ending(-1);
        const auto doc = readXmlDocument(s, firstLine, xml_recovery::none, checks, &got);
        QCOMPARE(int(got), ending);
    }
}

QTEST_GUILESS_MAIN(TestXmlReader)
#include "tst_xml_reader.moc"
