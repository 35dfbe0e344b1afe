/*
 * Reads and changes single values in XML settings files, each found by a group, an optional
 * section and a key. The getters all go through xmlcfg_get_data, and the typed ones fall back to
 * their default when it yields no text. A change is made in a copy of the document and turned into
 * the bytes of a whole new file, which must be non-empty and within the size cap. Those bytes are
 * then written at once by xmlcfg_set_data, on which the typed setters rest, or queued by
 * xmlcfg_keep_data.
 */
#include "core/XmlConfig.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/BoundedText.h"
#include "core/DebugLog.h"
#include "core/OwnSettingsNames.h"
#include "core/SettingsDocument.h"
#include "core/SettingsFileSaves.h"
#include "core/XmlSalvage.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <string>
#include <strings.h>

namespace {

// Buffer of the integer and boolean getters.
constexpr int kValueBufferSize = 128;

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// A file that was not read is never saved over: the save would drop what
// it holds. A file cut at the read cap is saved afresh with what was read
// of it (see core/SettingsDocument.h). Logs why not.
bool mayReplace(BoundedRead outcome)
{
    // There is no default label, so a compiler can warn when an outcome is added without a
    // decision here. An outcome that matches no case is refused.
    switch (outcome) {
    case BoundedRead::Whole:
    case BoundedRead::Missing:
    case BoundedRead::Cut:
        return true;
    case BoundedRead::NotRegular:
        DebugOutput("xmlcfg_set_data--settings path is not a regular file, not saved\n");
        return false;
    case BoundedRead::Failed:
        break;
    }
    DebugOutput("xmlcfg_set_data--settings file cannot be read, not saved\n");
    return false;
}

// The type is tested first because comments and text stand in the same child lists. libxml2 names
// its text nodes "text", which would otherwise match a key so called. The comparison is
// case-sensitive.
bool isElementNamed(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

// Where a name occurs more than once, the first in file order wins.
xmlNode* firstChildNamed(xmlNode* parent, const char* name)
{
    for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (isElementNamed(child, name))
            return child;
    }
    return nullptr;
}

// A group is the root element (a file made by a first write) or a child
// element of the root element (a second group added later).
xmlNode* findGroup(xmlDoc* doc, const char* group)
{
    xmlNode* root = xmlDocGetRootElement(doc);
    if (root == nullptr)
        return nullptr;
    // The root is tried first, so a child of the root with the same name as the root is not
    // reached as a group.
    if (isElementNamed(root, group))
        return root;
    return firstChildNamed(root, group);
}

// A section may occur several times. The search goes on past sections without the key, so a key
// that stands only in the second one is still found. Without a section, only direct children of
// the group count.
xmlNode* findKey(xmlNode* groupNode, const char* section, const char* key)
{
    if (section == nullptr)
        return firstChildNamed(groupNode, key);
    for (xmlNode* child = groupNode->children; child != nullptr; child = child->next) {
        if (!isElementNamed(child, section))
            continue;
        if (xmlNode* found = firstChildNamed(child, key))
            return found;
    }
    return nullptr;
}

// All text beneath node, up to limit bytes. Entity references are skipped,
// never expanded.
void collectText(const xmlNode* node, std::string& out, size_t limit)
{
    // The limit is tested between nodes and each text node is appended whole, so the result can be
    // longer than limit; the caller cuts it to its buffer.
    for (const xmlNode* child = node->children; child != nullptr && out.size() < limit; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content != nullptr)
                out.append(reinterpret_cast<const char*>(child->content));
        } else if (child->type == XML_ELEMENT_NODE) {
            collectText(child, out, limit);
        }
    }
}

// The value becomes the element's only child, a text node; saving escapes
// what XML needs escaped.
void setElementText(xmlNode* element, const char* value)
{
    // xmlNodeSetContent would read an ampersand in its text as the start of an entity reference,
    // while xmlNodeAddContent takes the text literally. So the first call only empties the
    // element, and a value such as a&b goes in through the second.
    xmlNodeSetContent(element, nullptr);
    xmlNodeAddContent(element, BAD_CAST value);
}

void appendKey(xmlNode* parent, const char* key, const char* value)
{
    // The child is made without content because xmlNewChild, too, would interpret entity
    // references in it.
    setElementText(xmlNewChild(parent, nullptr, BAD_CAST key, nullptr), value);
}

// Section (when given) and key with the value beneath parent.
void appendSectionAndKey(xmlNode* parent, const char* section, const char* key, const char* value)
{
    if (section != nullptr)
        parent = xmlNewChild(parent, nullptr, BAD_CAST section, nullptr);
    appendKey(parent, key, value);
}

// Sets the key wherever it stands in any section of this name, so that no duplicate keeps an old
// value. The first section also gets the key if it lacks it: with the key only in the second of
// two sections, that one is updated and the first gains a copy. If no section of the name exists,
// one is added at the end of the group.
void setInSections(xmlNode* groupNode, const char* section, const char* key, const char* value)
{
    xmlNode* firstSection = nullptr;
    bool firstSectionHasKey = false;
    for (xmlNode* child = groupNode->children; child != nullptr; child = child->next) {
        if (!isElementNamed(child, section))
            continue;
        bool hasKey = false;
        for (xmlNode* entry = child->children; entry != nullptr; entry = entry->next) {
            if (isElementNamed(entry, key)) {
                setElementText(entry, value);
                hasKey = true;
            }
        }
        if (firstSection == nullptr) {
            firstSection = child;
            firstSectionHasKey = hasKey;
        }
    }
    if (firstSection == nullptr) {
        DebugOutput("testtest1-\n");
        appendSectionAndKey(groupNode, section, key, value);
    } else if (!firstSectionHasKey) {
        appendKey(firstSection, key, value);
    }
}

// Changes every direct child of the name, not just the first one that a getter would read, and
// adds the key only when there was none.
void setDirectly(xmlNode* groupNode, const char* key, const char* value)
{
    bool found = false;
    for (xmlNode* child = groupNode->children; child != nullptr; child = child->next) {
        if (isElementNamed(child, key)) {
            setElementText(child, value);
            found = true;
        }
    }
    if (!found)
        appendKey(groupNode, key, value);
}

// The group itself becomes the root element, the first place where findGroup looks.
Doc newDocument(const char* group, const char* section, const char* key, const char* value)
{
    Doc doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* root = xmlNewDocNode(doc.get(), nullptr, BAD_CAST group, nullptr);
    xmlDocSetRootElement(doc.get(), root);
    appendSectionAndKey(root, section, key, value);
    return doc;
}

// A null document or a failed dump gives an empty string, which the callers take as nothing to
// save. The text is allocated by libxml2 and must go back through xmlFree.
std::string serialised(xmlDoc* doc)
{
    xmlChar* text = nullptr;
    int length = 0;
    if (doc != nullptr)
        xmlDocDumpFormatMemoryEnc(doc, &text, &length, "UTF-8", 1);
    std::string bytes = text != nullptr && length > 0 ? std::string(reinterpret_cast<char*>(text), size_t(length)) : "";
    xmlFree(text);
    return bytes;
}

// Parses without the recovery option, so any error that breaks well-formedness yields no document.
// Network access is off, and errors are kept off standard error.
bool wellFormed(const std::string& bytes)
{
    Doc doc(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    return doc != nullptr;
}

// The bytes to save of a document: a document read from a damaged file is
// saved as its salvaged copy when it would not be well-formed as it is.
std::string savedBytes(xmlDoc* doc)
{
    // Each save is parsed once more before it is accepted. If the salvaged copy cannot be written
    // out either, the result is empty and the save is given up.
    std::string bytes = serialised(doc);
    if (!bytes.empty() && !wellFormed(bytes)) {
        DebugOutput("settings file saved without what cannot be written back\n");
        Doc copy(salvagedCopy(doc));
        bytes = serialised(copy.get());
    }
    return bytes;
}

// Element names come from the program, but one that is not a valid XML
// name would make the saved file unreadable.
bool isValidName(const char* name) { return name != nullptr && xmlValidateNCName(BAD_CAST name, 0) == 0; }

// strtol stops at the first character that is not part of a number, so "12px" gives 12 and "abc"
// gives 0. Where long is wider than int, larger values are clamped: "3000000000" becomes
// 2147483647.
int readInt(const char* text)
{
    long value = strtol(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

}

QByteArray xmlcfg_settings_file() { return AppPaths::configFile().toLocal8Bit(); }

// Returns the length of the text left in out. A missing file, group or key and an empty value all
// return 0, so a caller cannot tell them apart. Once the buffer is known to be usable it is
// terminated before anything else can fail, so out can be read after any such return.
int xmlcfg_get_data(const char* path, char* out, int size, const char* group, const char* section, const char* key)
{
    if (out == nullptr || size <= 0)
        return 0;
    out[0] = '\0';
    if (path == nullptr || group == nullptr || key == nullptr)
        return 0;
    const SettingsRead read = readSettingsDocument(path);
    if (!read.doc)
        return 0;
    xmlNode* groupNode = findGroup(read.doc.get(), group);
    xmlNode* keyNode = groupNode != nullptr ? findKey(groupNode, section, key) : nullptr;
    if (keyNode == nullptr)
        return 0;
    std::string text;
    collectText(keyNode, text, static_cast<size_t>(size));
    copyBounded(out, size, text.c_str());
    return static_cast<int>(strlen(out));
}

// The default stands in for a missing or empty value only. Text that is there but is no number
// gives 0, not def.
int xmlcfg_get_int(const char* path, int def, const char* group, const char* section, const char* key)
{
    char buffer[kValueBufferSize];
    if (xmlcfg_get_data(path, buffer, sizeof buffer, group, section, key) == 0)
        return def;
    return readInt(buffer);
}

// A null section means that the key stands directly beneath the group.
int xmlcfg_get_int(const char* path, int def, const char* group, const char* key)
{
    return xmlcfg_get_int(path, def, group, nullptr, key);
}

// The return value is the length of what out holds at the end, whether it was read from the file
// or copied from def. A null def counts as empty text.
int xmlcfg_get_str(const char* path, const char* def, char* out, int size, const char* group, const char* section,
                   const char* key)
{
    if (out == nullptr || size <= 0)
        return 0;
    if (xmlcfg_get_data(path, out, size, group, section, key) == 0)
        copyBounded(out, size, def != nullptr ? def : "");
    return static_cast<int>(strlen(out));
}

int xmlcfg_get_str(const char* path, const char* def, char* out, int size, const char* group, const char* key)
{
    return xmlcfg_get_str(path, def, out, size, group, nullptr, key);
}

// Text that is present but not recognised as true gives false, even when def is true: "yes" reads
// as false.
bool xmlcfg_get_bool(const char* path, bool def, const char* group, const char* section, const char* key)
{
    char buffer[kValueBufferSize];
    if (xmlcfg_get_data(path, buffer, sizeof buffer, group, section, key) == 0)
        return def;
    return STR2BOOL(buffer);
}

bool xmlcfg_get_bool(const char* path, bool def, const char* group, const char* key)
{
    return xmlcfg_get_bool(path, def, group, nullptr, key);
}

namespace {

// The settings with the value set, as the bytes to save; empty when the
// value may not be set (see xmlcfg_set_data).
std::string withValueSet(const char* path, const char* value, const char* group, const char* section, const char* key)
{
    // The names are checked before the write is noted or the file is read, so a refused name has
    // no effect. A null group or key fails the name check, while a null section is allowed.
    if (path == nullptr || !isValidName(group) || !isValidName(key) || (section != nullptr && !isValidName(section)))
        return {};
    // A null value is stored as empty text, for which the typed getters return their default.
    if (value == nullptr)
        value = "";
    noteSettingsWrite(group, section, key);

    const SettingsRead read = readSettingsDocument(path);
    // This must come before the test for a missing document: a file that could not be read also
    // has none, and would otherwise be replaced by a new one holding just this value.
    if (!mayReplace(read.outcome))
        return {};
    if (!read.doc || xmlDocGetRootElement(read.doc.get()) == nullptr) {
        Doc doc = newDocument(group, section, key, value);
        return savedBytes(doc.get());
    }
    // The document read is shared with later reads: the change goes into a copy.
    Doc doc(xmlCopyDoc(read.doc.get(), 1));

    // The group is looked up in the copy, since the nodes found here are changed in place.
    if (xmlNode* groupNode = findGroup(doc.get(), group)) {
        if (section != nullptr)
            setInSections(groupNode, section, key, value);
        else
            setDirectly(groupNode, key, value);
    } else {
        // A second group goes beneath the root element, beside what is there.
        xmlNode* added = xmlNewChild(xmlDocGetRootElement(doc.get()), nullptr, BAD_CAST group, nullptr);
        appendSectionAndKey(added, section, key, value);
    }
    return savedBytes(doc.get());
}

}

namespace {

// Settings past the read cap would be cut at the next read.
bool fitsTheCap(const char* path, const std::string& bytes)
{
    // A file of exactly the cap is still accepted.
    if (bytes.size() <= kSettingsFileCapBytes)
        return true;
    reportFailedSettingsSave(path, "the settings would not fit in the file's size limit");
    return false;
}

}

// The tests run from left to right, so the bytes are moved away only after both have looked at
// them. An empty result means that the change was refused or could not be written out, and the
// file is left alone.
bool xmlcfg_set_data(const char* path, const char* value, const char* group, const char* section, const char* key)
{
    std::string bytes = withValueSet(path, value, group, section, key);
    return !bytes.empty() && fitsTheCap(path, bytes) && saveSettingsNow(path, std::move(bytes));
}

// True means that the save was queued, not that it is in the file. The read-only test is made here
// so that the caller learns of this failure from the return value, as the write itself happens
// later. The path is tested first because it is used before withValueSet checks it.
bool xmlcfg_keep_data(const char* path, const char* value, const char* group, const char* section, const char* key)
{
    if (path == nullptr)
        return false;
    if (existingFileIsReadOnly(path)) {
        reportFailedSettingsSave(path, "the file is read-only");
        return false;
    }
    std::string bytes = withValueSet(path, value, group, section, key);
    if (bytes.empty() || !fitsTheCap(path, bytes))
        return false;
    queueSettingsSave(path, std::move(bytes));
    return true;
}

bool xmlcfg_set_str(const char* path, const char* value, const char* group, const char* section, const char* key)
{
    return xmlcfg_set_data(path, value, group, section, key);
}

bool xmlcfg_set_str(const char* path, const char* value, const char* group, const char* key)
{
    return xmlcfg_set_data(path, value, group, nullptr, key);
}

bool xmlcfg_set_int(const char* path, int value, const char* group, const char* section, const char* key)
{
    // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 bytes
    // hold any int.
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    return xmlcfg_set_data(path, text, group, section, key);
}

bool xmlcfg_set_int(const char* path, int value, const char* group, const char* key)
{
    return xmlcfg_set_int(path, value, group, nullptr, key);
}

bool xmlcfg_set_bool(const char* path, bool value, const char* group, const char* section, const char* key)
{
    return xmlcfg_set_data(path, BOOL2STR(value), group, section, key);
}

bool xmlcfg_set_bool(const char* path, bool value, const char* group, const char* key)
{
    return xmlcfg_set_bool(path, value, group, nullptr, key);
}

const char* BOOL2STR(bool value) { return value ? "1" : "0"; }

// Compares the whole text, so "1 " with a trailing space is false. TRUE is accepted in any letter
// case, though BOOL2STR writes only "1" or "0".
bool STR2BOOL(const char* text) { return text != nullptr && (strcasecmp(text, "TRUE") == 0 || strcmp(text, "1") == 0); }
