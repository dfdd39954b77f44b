#pragma once
// The "descriptions" section of a text part as this program writes it, read
// straight into the descriptions it sets: every line a sub-section's tag or
// an item ("<scene nr="12">Front wash</scene>") exactly as the writer makes
// them. The text part's reader takes it in place of the document's reading
// of the section where the document around it reads cleanly; a section
// written any other way is left to the document.

#include <QString>
#include <QStringView>

#include <vector>

// One description the section sets.
struct described_item
{
    int section; // index into cfgtext::descriptionSections, or -1 for eventDesc
    int index; // 0-based into that array
    QString text;
};

struct description_block
{
    qsizetype from = -1; // where the "<descriptions>" line begins, -1 for none
    qsizetype to = -1; // just past "</descriptions>"
    // In the order of the file: a later item for the same description wins.
    std::vector<described_item> items;
};

// Where the first "descriptions" section of `text` stands, when it starts
// and ends on lines of its own; `from` -1 for none. No items yet.
description_block locateDescriptionBlock(QStringView text);

// The items of the section that `block` locates in `text`, when every line
// of it is written as the writer writes it; false, with no items, for any
// other.
bool readDescriptionBlock(QStringView text, description_block& block);
