/*
 * Implements a tree node that owns its attributes, leaf elements and child nodes, with searches
 * that take the first match in order. Elements and children sit behind unique pointers, so the raw
 * pointers handed out survive later additions but not the removal of what they point to. The child
 * searches share one cursor: findChild() or findChildByAttr() sets it, and findNext() goes on from
 * there. Copies are deep, and levels are stored in each node and element rather than worked out
 * from the depth.
 */
#include "xml/xml_node.h"

#include "xml/xml_markers.h"

#include <algorithm>

namespace {

bool sameName(const QString& a, const QString& b, bool caseSensitive)
{
    return a.compare(b, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

} // namespace

xml_node::xml_node(int lvl)
    : level(lvl)
{
}

xml_node::xml_node(const xml_node& other)
    : xml_node(other, other.level)
{
}

xml_node::xml_node(const xml_node& other, int lvl)
    : name(other.name)
    , level(lvl)
{
    // Reads `level` for the elements' own level, so that must be set before this call.
    copyContentFrom(other);
}

xml_node& xml_node::operator=(const xml_node& other)
{
    deepCopy(other);
    return *this;
}

xml_node::~xml_node() = default;

std::unique_ptr<xml_node> xml_node::deepCopyAtLevel(const xml_node& other, int lvl)
{
    return std::make_unique<xml_node>(other, lvl);
}

void xml_node::deepCopy(const xml_node& other)
{
    if (this == &other)
        return;
    // Copy first: `other` may live inside this node's own tree.
    xml_node copy(other);
    // clear() leaves the name, level, comment and cursor alone, so each is set below.
    clear();
    name = copy.name;
    level = copy.level;
    comment = copy.comment;
    attributes = std::move(copy.attributes);
    elements = std::move(copy.elements);
    children = std::move(copy.children);
    // The cursor is an index into the children that were just replaced.
    cursor = -1;
}

void xml_node::copyContentFrom(const xml_node& other)
{
    attributes = other.attributes; // re-added one by one through setAttribute
    comment = other.comment;
    elements.reserve(other.elements.size());
    for (const auto& e : other.elements)
        elements.push_back(std::make_unique<xml_elem>(*e, level + 1));
    children.reserve(other.children.size());
    for (const auto& c : other.children)
        children.push_back(std::make_unique<xml_node>(*c));
}

xml_elem* xml_node::element(const QString& elemName, bool caseSensitive)
{
    for (const auto& e : elements)
        if (sameName(e->name, elemName, caseSensitive))
            return e.get();
    return nullptr;
}

const xml_elem* xml_node::element(const QString& elemName, bool caseSensitive) const
{
    // The search itself changes nothing; the cast only saves writing it twice, and the result is
    // const again.
    return const_cast<xml_node*>(this)->element(elemName, caseSensitive);
}

QString* xml_node::elementValue(const QString& elemName, bool caseSensitive)
{
    xml_elem* e = element(elemName, caseSensitive);
    return e ? &e->value : nullptr;
}

const QString* xml_node::elementValue(const QString& elemName, bool caseSensitive) const
{
    const xml_elem* e = element(elemName, caseSensitive);
    return e ? &e->value : nullptr;
}

// `caseSensitive` governs the element's name and the attribute's value; the attribute's name must
// match exactly. An element with the right name but without the attribute is passed over.
xml_elem* xml_node::findElementByAttr(
    const QString& elemName, const QString& attrName, const QString& attrValue, bool caseSensitive)
{
    for (const auto& e : elements) {
        if (!sameName(e->name, elemName, caseSensitive))
            continue;
        const QString* v = e->attribute(attrName);
        if (v && sameName(*v, attrValue, caseSensitive))
            return e.get();
    }
    return nullptr;
}

const xml_elem* xml_node::findElementByAttr(
    const QString& elemName, const QString& attrName, const QString& attrValue, bool caseSensitive) const
{
    return const_cast<xml_node*>(this)->findElementByAttr(elemName, attrName, attrValue, caseSensitive);
}

// Matches the name exactly, so setting "Name" beside an existing "name" appends a second element.
// An element that is found keeps its attributes and place, and only its value changes.
xml_elem* xml_node::setElement(const QString& elemName, const QString& value)
{
    for (const auto& e : elements)
        if (e->name == elemName) {
            e->value = value;
            return e.get();
        }
    return appendElement(std::make_unique<xml_elem>(elemName, value, level + 1));
}

void xml_node::removeElement(const QString& elemName)
{
    for (auto it = elements.begin(); it != elements.end(); ++it)
        if ((*it)->name == elemName) {
            elements.erase(it);
            return;
        }
}

// Takes ownership and keeps the element's level as it came; setElement() passes one already made
// at level + 1.
xml_elem* xml_node::appendElement(std::unique_ptr<xml_elem> elem)
{
    elements.push_back(std::move(elem));
    return elements.back().get();
}

// A hit leaves the cursor on the child for findNext(); a miss resets it, so a following findNext()
// returns null.
xml_node* xml_node::findChild(const QString& childName, bool ignoreCase)
{
    const QString wanted = ignoreCase ? childName.toUpper() : childName;
    for (size_t i = 0; i < children.size(); ++i) {
        const QString& n = children[i]->name;
        if (ignoreCase ? n.toUpper() == wanted : n == wanted) {
            cursor = int(i);
            return children[i].get();
        }
    }
    cursor = -1;
    return nullptr;
}

// Looks for the name of the child under the cursor, spelled exactly as there. With children a, b,
// a, findChild("a") stops at 0, findNext() returns the one at 2, and the next call returns null
// and ends the walk.
xml_node* xml_node::findNext()
{
    if (cursor < 0)
        return nullptr;
    // removeChild() does not touch the cursor, so it may lie past the end by now.
    if (size_t(cursor) < children.size()) {
        const QString wanted = children[size_t(cursor)]->name;
        for (size_t i = size_t(cursor) + 1; i < children.size(); ++i)
            if (children[i]->name == wanted) {
                cursor = int(i);
                return children[i].get();
            }
    }
    cursor = -1;
    return nullptr;
}

// Moves the same cursor as findChild(), but findNext() afterwards goes by the name alone and does
// not look at the attribute.
xml_node* xml_node::findChildByAttr(const QString& childName, const QString& attrName, const QString& attrValue)
{
    for (size_t i = 0; i < children.size(); ++i) {
        xml_node* c = children[i].get();
        if (c->name != childName)
            continue;
        const QString* v = c->attribute(attrName);
        if (v && *v == attrValue) {
            cursor = int(i);
            return c;
        }
    }
    cursor = -1;
    return nullptr;
}

xml_node* xml_node::childAt(int index) const
{
    if (index < 0 || size_t(index) >= children.size())
        return nullptr;
    return children[size_t(index)].get();
}

xml_node* xml_node::addChild(const QString& childName)
{
    auto child = std::make_unique<xml_node>(level + 1);
    child->name = childName;
    return appendChild(std::move(child));
}

// The copy is complete before the list grows, so `node` may be this node itself or one inside its
// tree.
xml_node* xml_node::addChildCopy(const xml_node& node) { return appendChild(deepCopyAtLevel(node, level + 1)); }

xml_node* xml_node::appendChild(std::unique_ptr<xml_node> child)
{
    children.push_back(std::move(child));
    return children.back().get();
}

// `child` must not be null. Its own level and that of its direct elements are set here; for deeper
// nodes there is renumberLevels().
xml_node* xml_node::adoptChild(std::unique_ptr<xml_node> child)
{
    child->level = level + 1;
    for (const auto& e : child->elements)
        e->level = child->level + 1;
    child->cursor = -1;
    return appendChild(std::move(child));
}

// Finds a direct child by address, not by name, and hands its ownership to the caller; null when
// it is not a child of this node. Its levels stay as they were until adoptChild() or
// renumberLevels() sets them.
std::unique_ptr<xml_node> xml_node::takeChild(const xml_node* child)
{
    auto it = std::find_if(children.begin(), children.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the node.
    std::unique_ptr<xml_node> taken = std::move(*it);
    children.erase(it);
    // The children behind the taken one have moved up, so an old index could name another child.
    cursor = -1;
    return taken;
}

// Destroys the child with its whole subtree; a pointer that is not a direct child changes nothing.
void xml_node::removeChild(const xml_node* child)
{
    auto it = std::find_if(children.begin(), children.end(), [child](const auto& c) { return c.get() == child; });
    if (it != children.end())
        children.erase(it);
}

void xml_node::clear()
{
    attributes.clear();
    while (!children.empty())
        children.pop_back();
    while (!elements.empty())
        elements.pop_back();
}

// Works downward from this node's own level, which must be right beforehand: at level 2, its
// elements and children get 3, and the children's contents 4.
void xml_node::renumberLevels()
{
    for (const auto& e : elements)
        e->level = level + 1;
    for (const auto& c : children) {
        c->level = level + 1;
        c->renumberLevels();
    }
}

// One bad name or error mark anywhere below makes the whole tree invalid, and the search stops at
// the first. Since an empty name counts as bad, a node made with only a level is invalid until it
// is named.
bool xml_node::isValid() const
{
    if (name.isEmpty() || name == xmlmark::error)
        return false;
    if (attributes.attribute(xmlmark::error))
        return false;
    for (const auto& c : children)
        if (!c->isValid())
            return false;
    for (const auto& e : elements)
        if (!e->isValid())
            return false;
    return true;
}
