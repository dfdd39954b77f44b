#pragma once
// A node of the XML-like document every text file of the program uses: a
// name, attributes, a one-line comment, leaf elements and child nodes, each
// list owning its entries. Entries are held by pointer, so a reference to a
// leaf or a child stays valid while others are added or removed (the visual
// project keeps references into its trees). One thread at a time.

#include "xml/xml_elem.h"

#include <memory>
#include <vector>

class xml_node
{
public:
    explicit xml_node(int level = 0);
    // The deep copy: name, level, attributes (re-added one by one), comment;
    // leaf elements at the copy's level + 1; child nodes copied the same way,
    // keeping their own levels. The cursor is -1.
    xml_node(const xml_node& other);
    // The same copy under a new level (deepCopyAtLevel).
    xml_node(const xml_node& other, int level);
    xml_node& operator=(const xml_node& other);
    virtual ~xml_node();

    static std::unique_ptr<xml_node> deepCopyAtLevel(const xml_node& other, int level);
    // Replaces this node's content by a copy of `other` (its level included).
    void deepCopy(const xml_node& other);

    // Attributes, compared by exact name.
    QString* attribute(const QString& attrName) { return attributes.attribute(attrName); }
    const QString* attribute(const QString& attrName) const { return attributes.attribute(attrName); }
    xml_attr* setAttribute(const QString& attrName, const QString& value)
    {
        return attributes.setAttribute(attrName, value);
    }
    void removeAttribute(const QString& attrName) { attributes.removeAttribute(attrName); }
    void clearAttributes() { attributes.clear(); }

    // Leaf elements. The lookups ignore case unless caseSensitive; setElement
    // and removeElement compare exactly.
    xml_elem* element(const QString& elemName, bool caseSensitive = false);
    const xml_elem* element(const QString& elemName, bool caseSensitive = false) const;
    QString* elementValue(const QString& elemName, bool caseSensitive = false);
    const QString* elementValue(const QString& elemName, bool caseSensitive = false) const;
    // A leaf named `elemName` holding attribute `attrName` (exact) with the
    // value `attrValue`; name and value ignore case unless caseSensitive.
    xml_elem* findElementByAttr(
        const QString& elemName, const QString& attrName, const QString& attrValue, bool caseSensitive = false);
    const xml_elem* findElementByAttr(
        const QString& elemName, const QString& attrName, const QString& attrValue, bool caseSensitive = false) const;
    xml_elem* setElement(const QString& elemName, const QString& value);
    void removeElement(const QString& elemName);
    // Appends a leaf the caller made; the node owns it from now on.
    xml_elem* appendElement(std::unique_ptr<xml_elem> elem);

    // Child nodes. Note the flag: findChild compares exactly unless
    // ignoreCase (then both names in upper case). The finds set `cursor`.
    xml_node* findChild(const QString& childName, bool ignoreCase = false);
    // The next child after `cursor` named exactly like the child at `cursor`.
    xml_node* findNext();
    xml_node* findChildByAttr(const QString& childName, const QString& attrName, const QString& attrValue);
    xml_node* childAt(int index) const;
    xml_node* addChild(const QString& childName);
    // Appends a copy of `node` at this node's level + 1.
    xml_node* addChildCopy(const xml_node& node);
    // Appends a node the caller made; the node owns it from now on.
    xml_node* appendChild(std::unique_ptr<xml_node> child);
    // Appends a node taken whole from another tree as addChildCopy appends
    // a copy of it: at this node's level + 1, its leaves one below, its child
    // nodes keeping their levels, its cursor -1. No copy is made.
    xml_node* adoptChild(std::unique_ptr<xml_node> child);
    // Takes the child at that address out of this node; null for a stranger.
    std::unique_ptr<xml_node> takeChild(const xml_node* child);
    // Removes and destroys the child at that address; a stranger is ignored.
    void removeChild(const xml_node* child);

    // Removes attributes, children and leaves (each from the last); name,
    // comment, level and cursor stay.
    void clear();
    // Leaves and children get this level + 1, down the whole tree.
    void renumberLevels();
    // False when the name is empty or "@error", an attribute is "@error", or
    // any child or leaf is not valid.
    bool isValid() const;

    QString name;
    QString comment;
    xml_attr_list attributes;
    std::vector<std::unique_ptr<xml_elem>> elements;
    std::vector<std::unique_ptr<xml_node>> children;
    int level = 0;
    int cursor = -1;

private:
    void copyContentFrom(const xml_node& other);
};
