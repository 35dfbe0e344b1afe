/*
 * Rebuilds a parsed XML tree as a fresh document holding only elements and their text.
 * salvagedCopy starts at the root, copyContent recurses through the children, and names and texts
 * pass through salvaged, which repairs them one character at a time with utf8Sequence as the
 * judge. Attributes, comments and processing instructions are not copied. The source tree is only
 * read; the caller owns the new one.
 */
#include "core/XmlSalvage.h"

#include <cstring>
#include <libxml/chvalid.h>
#include <string>

namespace {

// Writes at most three bytes, which is enough for salvaged: it passes a single byte or 0xFFFD.
// 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at text (at most left bytes);
// 0 when there is none (a stray byte, an overlong form, a surrogate).
size_t utf8Sequence(const unsigned char* text, size_t left, unsigned* code)
{
    unsigned value = text[0];
    if (value < 0x80) {
        *code = value;
        return 1;
    }
    size_t length = 0;
    unsigned smallest = 0;
    if ((value & 0xE0) == 0xC0) {
        length = 2;
        smallest = 0x80;
        value &= 0x1F;
    } else if ((value & 0xF0) == 0xE0) {
        length = 3;
        smallest = 0x800;
        value &= 0x0F;
    } else if ((value & 0xF8) == 0xF0) {
        length = 4;
        smallest = 0x10000;
        value &= 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (text[i] & 0x3F);
    }
    // The smallest value per length refuses overlong forms: C0 AF decodes to 0x2F, below 0x80.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *code = value;
    return length;
}

// text with every byte that starts no well-formed UTF-8 XML character taken
// as Latin-1 (a control character as U+FFFD).
std::string salvaged(const xmlChar* text)
{
    std::string out;
    const size_t length = text != nullptr ? strlen(reinterpret_cast<const char*>(text)) : 0;
    for (size_t at = 0; at < length;) {
        unsigned code = 0;
        const size_t size = utf8Sequence(text + at, length - at, &code);
        if (size > 0 && xmlIsCharQ(code)) {
            out.append(reinterpret_cast<const char*>(text + at), size);
            at += size;
            continue;
        }
        // Only one byte is consumed, so a good character right behind a bad byte is still
        // recognised.
        const unsigned byte = text[at++];
        appendUtf8(out, xmlIsCharQ(byte) ? byte : 0xFFFD);
    }
    return out;
}

// The pointer is borrowed: it is valid only while the string lives, which for a temporary is the
// end of the full expression.
const xmlChar* X(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

void copyContent(const xmlNode* from, xmlNode* to)
{
    for (const xmlNode* child = from->children; child != nullptr; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            // xmlNodeAddContent takes raw text, so '&' and '<' need no escaping here. CDATA
            // becomes ordinary text.
            xmlNodeAddContent(to, X(salvaged(child->content)));
        } else if (child->type == XML_ELEMENT_NODE) {
            const std::string name = salvaged(child->name);
            // xmlValidateName returns 0 for a valid name.
            if (xmlValidateName(X(name), 0) == 0)
                copyContent(child, xmlNewChild(to, nullptr, X(name), nullptr));
        }
    }
}

}

xmlDoc* salvagedCopy(xmlDoc* doc)
{
    const xmlNode* root = doc != nullptr ? xmlDocGetRootElement(doc) : nullptr;
    if (root == nullptr)
        return nullptr;
    std::string name = salvaged(root->name);
    // The root is renamed rather than dropped, since dropping it would lose everything below it.
    if (xmlValidateName(X(name), 0) != 0)
        name = "root";
    xmlDoc* copy = xmlNewDoc(BAD_CAST "1.0");
    xmlNode* top = xmlNewDocNode(copy, nullptr, X(name), nullptr);
    xmlDocSetRootElement(copy, top);
    copyContent(root, top);
    return copy;
}
