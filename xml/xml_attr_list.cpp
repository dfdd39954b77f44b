/*
 * Keeps attributes in insertion order and finds them by a linear, case-sensitive search. Copying
 * goes through setAttribute(), so a copy has unique names even when append() left repeats in the
 * source.
 */
#include "xml/xml_attr_list.h"

xml_attr_list& xml_attr_list::operator=(const xml_attr_list& other)
{
    // Clearing first would empty the source if both were the same list.
    if (this != &other) {
        items.clear();
        copyFrom(other);
    }
    return *this;
}

void xml_attr_list::copyFrom(const xml_attr_list& other)
{
    for (const auto& a : other.items)
        setAttribute(a->name, a->value);
}

QString* xml_attr_list::attribute(const QString& name)
{
    for (const auto& a : items)
        if (a->name == name)
            return &a->value;
    return nullptr;
}

const QString* xml_attr_list::attribute(const QString& name) const
{
    return const_cast<xml_attr_list*>(this)->attribute(name);
}

xml_attr* xml_attr_list::setAttribute(const QString& name, const QString& value)
{
    for (const auto& a : items)
        if (a->name == name) {
            a->value = value;
            return a.get();
        }
    return append(name, value);
}

xml_attr* xml_attr_list::append(const QString& name, const QString& value)
{
    items.push_back(std::make_unique<xml_attr>(name, value));
    return items.back().get();
}

void xml_attr_list::removeAttribute(const QString& name)
{
    for (auto it = items.begin(); it != items.end(); ++it)
        if ((*it)->name == name) {
            items.erase(it);
            return;
        }
}

void xml_attr_list::clear()
{
    while (!items.empty())
        items.pop_back();
}

void xml_attr_list::deduplicate()
{
    if (items.size() < 2)
        return;
    // The entries are moved, not copied, so the first entry of each name keeps its address; later
    // repeats are freed with `old`. For a=1, b=2, a=3 the list becomes a=3, b=2.
    std::vector<std::unique_ptr<xml_attr>> old;
    old.swap(items);
    for (auto& a : old) {
        if (QString* v = attribute(a->name))
            *v = a->value;
        else
            items.push_back(std::move(a));
    }
}
