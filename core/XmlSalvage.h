#pragma once
// What libxml2's recovery leaves of a damaged file does not always
// serialise as well-formed XML: bytes that are not UTF-8 stay as they were,
// and misplaced declarations become processing instructions. Saved so, the
// file stays damaged, and every later read is a recovery too, which drops
// the escaped '&', '<' and '>' of every value after the damage.

#include <libxml/tree.h>

// A new document with only the elements and the text of doc, which always
// serialises as well-formed XML: every byte of a name or text that starts
// no well-formed UTF-8 XML character is taken as Latin-1 (a control
// character becomes U+FFFD), and elements whose names are still not XML
// names are left out with what they hold. Null when doc has no root.
xmlDoc* salvagedCopy(xmlDoc* doc);
