#pragma once
// The ordered, owning attribute list shared by leaf elements and nodes.
// Entries are held by pointer so a reference to a value stays valid while
// other attributes are added; names are kept unique by setAttribute.

#include "xml/xml_attr.h"

#include <memory>
#include <vector>

class xml_attr_list
{
public:
    xml_attr_list() = default;
    xml_attr_list(const xml_attr_list& other) { copyFrom(other); }
    xml_attr_list& operator=(const xml_attr_list& other);
    xml_attr_list(xml_attr_list&&) noexcept = default;
    xml_attr_list& operator=(xml_attr_list&&) noexcept = default;

    // Value of the first attribute named exactly `name`, or null.
    QString* attribute(const QString& name);
    const QString* attribute(const QString& name) const;
    // Gives the first attribute named `name` the value, or appends one.
    xml_attr* setAttribute(const QString& name, const QString& value);
    // Appends without looking for the name (the parser's raw list; a copy
    // or deduplicate() folds repeated names afterwards).
    xml_attr* append(const QString& name, const QString& value);
    void removeAttribute(const QString& name);
    void clear();
    // Re-adds every entry through setAttribute: a name met twice keeps its
    // first position and its last value.
    void deduplicate();

    int size() const { return int(items.size()); }
    bool isEmpty() const { return items.empty(); }
    xml_attr* at(int i) const { return items[size_t(i)].get(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    void copyFrom(const xml_attr_list& other);
    std::vector<std::unique_ptr<xml_attr>> items;
};
