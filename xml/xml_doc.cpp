/*
 * Starts a document record as a node at the given level.
 */
#include "xml/xml_doc.h"

xml_doc::xml_doc(int lvl)
    : xml_node(lvl)
{
}
