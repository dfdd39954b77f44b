// The document tree: attributes, leaves, children, copies, levels, validity,
// address stability and the description escapes.

#include "tests/xml/xml_dump.h"
#include "xml/xml_doc.h"
#include "xml/xml_markers.h"
#include "xml/xml_text_escape.h"

#include <QtTest>

// Builds small document trees in memory and checks what the node, leaf and attribute operations do
// to them, without parsing text. Slots ending in _data fill the rows that the slot of the same
// name fetches. The class holds no fields, so nothing passes from one slot to the next. Trees are
// compared as strings: xmlDump shows names, attributes, comments and values, while xmlLevels shows
// the level numbers the dump leaves out. The last slots take the escaping functions alone, once in
// both directions and once only for reading back texts that escaping would not produce.
class TestXmlNode : public QObject
{
    Q_OBJECT
private slots:
    void setAttributeTwice();
    void elementCopyFoldsRepeatedNames();
    void nodeCopyFoldsRepeatedNames();
    void lookupCaseFlags_data();
    void lookupCaseFlags();
    void findByAttrWithoutAttribute();
    void findNextWalk();
    void childAtRange();
    void removeChildByIdentity();
    void levelsOfAddedEntries();
    void renumberLevels();
    void copiesAndLevels();
    void copyIntoOwnSubtree();
    void clearKeepsNameLevelCursor();
    void isValid_data();
    void isValid();
    void addressesStayWhileAppending();
    void escape_data();
    void escape();
    void unescapeRestoresUserText_data();
    void unescapeRestoresUserText();
    void attributeEscape_data();
    void attributeEscape();
    void attributeUnescapeOfRawText_data();
    void attributeUnescapeOfRawText();
};

void TestXmlNode::setAttributeTwice()
{
    xml_node n;
    n.setAttribute("a", "1");
    // Setting an existing name replaces its value in place, so the list stays at one entry. Names
    // match by case, so "A" finds nothing.
    n.setAttribute("a", "2");
    QCOMPARE(n.attributes.size(), 1);
    QCOMPARE(*n.attribute("a"), QString("2"));
    QVERIFY(!n.attribute("A"));
    n.removeAttribute("a");
    QVERIFY(n.attributes.isEmpty());
}

void TestXmlNode::elementCopyFoldsRepeatedNames()
{
    xml_elem e("x", "v", 3);
    // append() does not look for an existing name, unlike setAttribute(), so the list really holds
    // "a" twice here. The copy folds them: the first entry keeps its place and takes the last
    // value, so a=1, b=x, a=3 becomes a=3, b=x.
    e.attributes.append("a", "1");
    e.attributes.append("b", "x");
    e.attributes.append("a", "3");
    const xml_elem plain(e);
    QCOMPARE(xmlDumpAttrs(plain.attributes), QString("[a=3,b=x]"));
    QCOMPARE(plain.level, 3);
    // The second argument sets the copy's level, and -1 means keep the source's level, here 3.
    QCOMPARE(xml_elem(e, 7).level, 7);
    QCOMPARE(xml_elem(e, -1).level, 3);
}

void TestXmlNode::nodeCopyFoldsRepeatedNames()
{
    xml_node n(0);
    n.name = "n";
    n.attributes.append("a", "1");
    n.attributes.append("b", "x");
    n.attributes.append("a", "3");
    QCOMPARE(xmlDumpAttrs(xml_node(n).attributes), QString("[a=3,b=x]"));
}

// The two lookups have opposite defaults: findChild() matches case unless its flag is true,
// element() ignores case unless its flag is true. The row "ITEM" tells them apart.
void TestXmlNode::lookupCaseFlags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("childFound");
    QTest::addColumn<bool>("childFoundIgnoringCase");
    QTest::addColumn<bool>("leafFound");
    QTest::addColumn<bool>("leafFoundCaseSensitive");
    QTest::newRow("same case") << "Item" << true << true << true << true;
    QTest::newRow("other case") << "ITEM" << false << true << true << false;
    QTest::newRow("other name") << "Items" << false << false << false << false;
}

void TestXmlNode::lookupCaseFlags()
{
    QFETCH(QString, name);
    xml_node n;
    n.addChild("Item");
    n.setElement("Item", "v");
    QFETCH(bool, childFound);
    QFETCH(bool, childFoundIgnoringCase);
    QFETCH(bool, leafFound);
    QFETCH(bool, leafFoundCaseSensitive);
    QCOMPARE(n.findChild(name) != nullptr, childFound);
    QCOMPARE(n.findChild(name, true) != nullptr, childFoundIgnoringCase);
    // The cursor shows the outcome of the last findChild() only. For "ITEM" the first call misses
    // and the second, ignoring case, finds index 0, so 0 is expected.
    QCOMPARE(n.cursor, childFoundIgnoringCase ? 0 : -1);
    QCOMPARE(n.element(name) != nullptr, leafFound);
    QCOMPARE(n.elementValue(name) != nullptr, leafFound);
    QCOMPARE(n.element(name, true) != nullptr, leafFoundCaseSensitive);
}

void TestXmlNode::findByAttrWithoutAttribute()
{
    xml_node n;
    n.addChild("dev");
    n.addChild("dev")->setAttribute("id", "2");
    n.setElement("dev", "");
    n.findChild("dev");
    QCOMPARE(n.cursor, 0);
    // Neither child has an attribute "nr", and a missing attribute is no match. The failed search
    // also resets the cursor from 0 to -1.
    QVERIFY(!n.findChildByAttr("dev", "nr", "2"));
    QCOMPARE(n.cursor, -1);
    QVERIFY(!n.findElementByAttr("dev", "nr", "2"));
    // The first "dev" has no "id" and is passed over, so the hit is index 1 and the cursor follows
    // it.
    QCOMPARE(n.findChildByAttr("dev", "id", "2"), n.childAt(1));
    QCOMPARE(n.cursor, 1);
    n.element("dev")->setAttribute("Nr", "A");
    // For leaves the element name and the attribute value ignore case by default, but the
    // attribute name does not: "nr" misses "Nr", while "DEV" and "a" match "dev" and "A". The last
    // argument turns exact matching on.
    QVERIFY(!n.findElementByAttr("DEV", "nr", "a"));
    QCOMPARE(n.findElementByAttr("DEV", "Nr", "a"), n.element("dev"));
    QVERIFY(!n.findElementByAttr("DEV", "Nr", "a", true));
}

void TestXmlNode::findNextWalk()
{
    xml_node n;
    // The three "x" stand at indexes 2, 3 and 5, so the walk has to step over "c" as well as go on
    // to a direct neighbour.
    for (const char* name : { "a", "b", "x", "x", "c", "x" })
        n.addChild(name);
    QCOMPARE(n.findChild("x"), n.childAt(2));
    QCOMPARE(n.findNext(), n.childAt(3));
    QCOMPARE(n.findNext(), n.childAt(5));
    QCOMPARE(n.findNext(), nullptr);
    QCOMPARE(n.cursor, -1);
    // A walk that has ended stays ended: with the cursor at -1 another findNext() must not start
    // again from the front.
    QCOMPARE(n.findNext(), nullptr);
    QCOMPARE(n.cursor, -1);
    // A cursor left beyond the list after removals ends the walk.
    n.findChild("x");
    n.cursor = 5;
    // Removing the last of six children leaves indexes 0 to 4, and the cursor still says 5.
    n.removeChild(n.childAt(5));
    QCOMPARE(n.findNext(), nullptr);
    QCOMPARE(n.cursor, -1);
}

void TestXmlNode::childAtRange()
{
    xml_node n;
    n.addChild("a");
    n.addChild("b");
    // Indexes just outside 0 to 1 give null, so callers may probe without checking the size first.
    QVERIFY(!n.childAt(-1));
    QVERIFY(!n.childAt(2));
    QCOMPARE(n.childAt(1)->name, QString("b"));
}

void TestXmlNode::removeChildByIdentity()
{
    xml_node n;
    n.addChild("a");
    xml_node* b = n.addChild("b");
    // The copy has the same content but another address. Removal goes by address, so passing it
    // must leave both children in place.
    const xml_node stranger(*b);
    n.removeChild(&stranger);
    QCOMPARE(n.children.size(), size_t(2));
    n.removeChild(b);
    QCOMPARE(xmlDump(n), QString("{a{}}"));
    n.setElement("e", "1");
    n.setElement("e", "2");
    QCOMPARE(n.elements.size(), size_t(1));
    // removeElement() matches case although element() ignores it by default, so "E" leaves the
    // leaf "e" alone.
    n.removeElement("E");
    QCOMPARE(n.elements.size(), size_t(1));
    n.removeElement("e");
    QVERIFY(n.elements.empty());
}

void TestXmlNode::levelsOfAddedEntries()
{
    // A root at level -1 puts its direct children at 0. Each added entry gets its parent's level
    // plus one.
    xml_node root(-1);
    xml_node* child = root.addChild("c");
    QCOMPARE(child->level, 0);
    QCOMPARE(child->setElement("leaf", "v")->level, 1);
    QCOMPARE(child->cursor, -1);
}

void TestXmlNode::renumberLevels()
{
    xml_node n(4);
    n.name = "n";
    xml_node* c = n.addChild("c");
    // Levels are spoiled by hand at several depths. Renumbering keeps the node's own 4 and counts
    // down from there: 5 for its leaf and child, 6 below the child, 7 for the deepest leaf.
    c->level = 40;
    c->setElement("cl", "")->level = 0;
    c->addChild("g")->setElement("gl", "");
    n.setElement("l", "")->level = 9;
    n.renumberLevels();
    QCOMPARE(xmlLevels(n), QString("n:4 l:5 c:5 cl:6 g:6 gl:7"));
}

void TestXmlNode::copiesAndLevels()
{
    xml_node src(2);
    src.name = "s";
    src.comment = "c";
    src.setElement("l", "v")->level = 9;
    xml_node* c = src.addChild("c");
    c->level = 7;
    c->setElement("cl", "")->level = 1;
    src.cursor = 0;

    const xml_node copy(src);
    // A copy renumbers leaves from the node that holds them but lets child nodes keep their level:
    // l goes from 9 to 3, c stays 7, and cl goes from 1 to 8.
    QCOMPARE(xmlLevels(copy), QString("s:2 l:3 c:7 cl:8"));
    // The cursor is a search position, not content, so a copy starts without one.
    QCOMPARE(copy.cursor, -1);
    QCOMPARE(xmlDump(copy), xmlDump(src));

    // Only the top node takes the requested level. Its leaf follows to 0, but the child stays at
    // 7.
    QCOMPARE(xmlLevels(*xml_node::deepCopyAtLevel(src, -1)), QString("s:-1 l:0 c:7 cl:8"));

    xml_node parent(0);
    // The copy goes one level below its new parent, 0 + 1, whatever level the source had.
    QCOMPARE(xmlLevels(*parent.addChildCopy(src)), QString("s:1 l:2 c:7 cl:8"));

    // Copies are independent.
    xml_node other(src);
    other.element("l")->value = "changed";
    other.childAt(0)->name = "x";
    QCOMPARE(src.element("l")->value, QString("v"));
    QCOMPARE(src.childAt(0)->name, QString("c"));

    xml_doc doc(-1);
    doc.name = "@root";
    doc.text = "t";
    const xml_doc docCopy(doc);
    QCOMPARE(docCopy.text, QString("t"));
    QCOMPARE(docCopy.name, QString("@root"));
}

void TestXmlNode::copyIntoOwnSubtree()
{
    xml_node n(0);
    n.name = "n";
    xml_node* c = n.addChild("c");
    c->setElement("x", "1");
    n = *c; // the source lives inside the destination
    // The assignment has to take the source's content before it drops the old children, since c is
    // one of them. From here on the pointer c must not be used.
    QCOMPARE(xmlDump(n), QString("c{x:'1'}"));
    // Assigned to itself through a reference, which compilers do not take
    // for a slip.
    const xml_node& same = n;
    n = same;
    QCOMPARE(xmlDump(n), QString("c{x:'1'}"));
}

void TestXmlNode::clearKeepsNameLevelCursor()
{
    xml_node n(3);
    n.name = "n";
    n.comment = "c";
    n.setAttribute("a", "1");
    n.setElement("l", "");
    n.addChild("c");
    n.findChild("c");
    n.clear();
    // Attributes, leaves and children go, but the comment stays along with the name.
    QCOMPARE(xmlDump(n), QString("n#c{}"));
    QCOMPARE(n.level, 3);
    // The cursor still says 0 although no child is left, so code using it after clear() must check
    // the range.
    QCOMPARE(n.cursor, 0);
}

void TestXmlNode::isValid_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid root") << "root" << true;
    QTest::newRow("empty name") << "empty" << false;
    QTest::newRow("@error name") << "errorName" << false;
    QTest::newRow("deep @error attribute") << "deepAttr" << false;
    QTest::newRow("deep @error leaf") << "deepLeaf" << false;
    QTest::newRow("unnamed deep child") << "deepUnnamed" << false;
}

void TestXmlNode::isValid()
{
    QFETCH(QString, what);
    xml_node root(-1);
    root.name = xmlmark::root;
    xml_node* a = root.addChild("a");
    a->setElement("x", "1");
    xml_node* b = a->addChild("b");
    xml_elem* deep = b->setElement("y", "2");
    // Each branch spoils one spot of an otherwise sound tree. The row "root" matches no branch and
    // leaves it as built, which proves the base is valid.
    if (what == "empty")
        root.name.clear();
    else if (what == "errorName")
        root.name = xmlmark::error;
    else if (what == "deepAttr")
        deep->setAttribute(xmlmark::error, xmlmark::unclosed);
    else if (what == "deepLeaf")
        deep->name = xmlmark::error;
    else if (what == "deepUnnamed")
        b->addChild(QString());
    QTEST(root.isValid(), "valid");
}

void TestXmlNode::addressesStayWhileAppending()
{
    xml_node n;
    xml_node* first = n.addChild("first");
    xml_elem* leaf = n.setElement("leaf", "v");
    // attribute() returns the address of the value inside the list, so it can be compared with
    // this pointer later.
    QString* value = n.attribute("a") ? nullptr : &n.setAttribute("a", "1")->value;
    // A thousand additions force a container that stores entries side by side to move them, which
    // would leave the three saved pointers dangling.
    for (int i = 0; i < 1000; ++i) {
        n.addChild(QString::number(i));
        n.setElement(QString::number(i), "");
        n.setAttribute(QString::number(i), "");
    }
    QCOMPARE(n.childAt(0), first);
    QCOMPARE(first->name, QString("first"));
    QCOMPARE(n.element("leaf"), leaf);
    QCOMPARE(n.attribute("a"), value);
    // Index 1 is the child named "0". Removing it must not move its neighbour either.
    n.removeChild(n.childAt(1));
    QCOMPARE(n.childAt(0), first);
}

void TestXmlNode::escape_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("mixed") << "a<b&c>"
                           << "a&lt;b&&c&gt;";
    QTest::newRow("nothing to escape") << "Scene 12: red"
                                       << "Scene 12: red";
    QTest::newRow("empty") << ""
                           << "";
    // The "&" the user typed is doubled, so reading back gives "&gt;" as text and not ">".
    QTest::newRow("user typed &gt;") << "x &gt; y"
                                     << "x &&gt; y";
    QTest::newRow("user typed &lt;") << "&lt;"
                                     << "&&lt;";
    QTest::newRow("ampersands") << "&&&"
                                << "&&&&&&";
    // Read from the left, "&lt;&&&gt;" splits into "&lt;", "&&" and "&gt;", so the run of three
    // ampersands is not ambiguous.
    QTest::newRow("all three") << "<&>"
                               << "&lt;&&&gt;";
}

void TestXmlNode::escape()
{
    QFETCH(QString, plain);
    QFETCH(QString, escaped);
    QCOMPARE(escapeText(plain), escaped);
    QCOMPARE(unescapeText(escaped), plain);
}

void TestXmlNode::unescapeRestoresUserText_data()
{
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("plain");
    // Texts no writer makes still come back sensibly.
    QTest::newRow("lone ampersand") << "a & b"
                                    << "a & b";
    QTest::newRow("trailing ampersand") << "a&"
                                        << "a&";
    // An ampersand is written as "&&" here, so "&amp;" is no escape and stays as it stands.
    QTest::newRow("unknown entity") << "&amp;"
                                    << "&amp;";
    QTest::newRow("entities back to back") << "&gt;&lt;"
                                           << "><";
}

void TestXmlNode::unescapeRestoresUserText()
{
    // Checked in one direction only: escaping "a & b" gives "a && b", not the text it came from.
    QFETCH(QString, escaped);
    QTEST(unescapeText(escaped), "plain");
}

void TestXmlNode::attributeEscape_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain name") << "Front wash"
                                << "Front wash";
    QTest::newRow("quotes") << "the \"big\" ones"
                            << "the &quot;big&quot; ones";
    QTest::newRow("tag characters") << "<b> & >"
                                    << "&lt;b&gt; && &gt;";
    // Attribute text also escapes line breaks, so CR and LF come back as the same two characters.
    QTest::newRow("line breaks") << "a\r\nb"
                                 << "a&#13;&#10;b";
    QTest::newRow("typed entity") << "&quot;"
                                  << "&&quot;";
}

void TestXmlNode::attributeEscape()
{
    QFETCH(QString, plain);
    QFETCH(QString, escaped);
    QCOMPARE(escapeAttributeText(plain), escaped);
    QCOMPARE(unescapeAttributeText(escaped), plain);
    // Any of these left raw could end the value, the tag or the line too early.
    QVERIFY(!escaped.contains(u'"') && !escaped.contains(u'>') && !escaped.contains(u'\n'));
}

void TestXmlNode::attributeUnescapeOfRawText_data()
{
    // Texts as older files hold them, raw: an "&" that starts no escape
    // stays, wherever it stands, and the escapes around it still read.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("lone") << "&"
                          << "&";
    QTest::newRow("at the end") << "Rock &"
                                << "Rock &";
    QTest::newRow("between words") << "R&D wash"
                                   << "R&D wash";
    // The first two ampersands form one escape and give "&"; the third starts none and stays, so
    // three become two.
    QTest::newRow("odd run") << "&&&"
                             << "&&";
    // Without the closing semicolon none of these is an escape, and the text stays unchanged.
    QTest::newRow("entity without its end") << "&lt &#13 &quot"
                                            << "&lt &#13 &quot";
    QTest::newRow("raw beside escapes") << "a&b&gt;c&&d&#10;"
                                        << "a&b>c&d\n";
    QTest::newRow("no escape") << "Front wash"
                               << "Front wash";
}

void TestXmlNode::attributeUnescapeOfRawText()
{
    QFETCH(QString, text);
    QTEST(unescapeAttributeText(text), "plain");
}

QTEST_GUILESS_MAIN(TestXmlNode)
#include "tst_xml_node.moc"
