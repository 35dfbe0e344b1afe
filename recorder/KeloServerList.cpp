// The recorder-list files' XML documents.
#include "recorder/KeloServerList.h"

#include "core/AtomicFile.h"
#include "core/OwnSettingsNames.h"
#include "core/XmlConfig.h"

#include <libxml/parser.h>

namespace keloServerList {

namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
const char kGroup[] = "monitor_setting";
const OwnSettingsNames kDefaultRecorderKeys(kGroup, {"default_recorder_address", "default_recorder_user"});

}

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string textOf(xmlNode* node)
{
    // libxml2 hands back its own allocation, so the text is copied into the std::string before
    // xmlFree; xmlFree accepts the null of a node without content.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<char*>(content) : "";
    xmlFree(content);
    return text;
}

std::string attribute(xmlNode* node, const char* name, bool* present)
{
    xmlChar* value = xmlGetProp(node, X(name));
    // An empty attribute and a missing one both return "", so a caller that must tell them apart
    // has to pass present.
    if (present != nullptr)
        *present = value != nullptr;
    std::string text = value != nullptr ? reinterpret_cast<char*>(value) : "";
    xmlFree(value);
    return text;
}

bool named(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, X(name)) == 0;
}

// The root hangs in the returned document and is freed with it. The caller owns the document until
// saveDocument takes it.
xmlDoc* newDocument(const char* rootName, xmlNode** root)
{
    xmlDoc* doc = xmlNewDoc(X("1.0"));
    *root = xmlNewNode(nullptr, X(rootName));
    xmlNewProp(*root, X("version"), X("0.1"));
    xmlDocSetRootElement(doc, *root);
    return doc;
}

// The document is freed on failure too, so neither doc nor a node of it may be used after this
// call.
bool saveDocument(xmlDoc* doc, const std::string& path)
{
    xmlChar* data = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &data, &size, "UTF-8", 1);
    // data stays null when the dump fails, and then the file at path is not touched.
    bool ok = data != nullptr
        && writeFileAtomically(path.c_str(), reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    xmlFree(data);
    xmlFreeDoc(doc);
    return ok;
}

// *root is usable only when the result is not null, and only until the caller frees the document
// with xmlFreeDoc.
xmlDoc* readDocument(const char* path, const char* rootName, xmlNode** root)
{
    if (path == nullptr || path[0] == '\0')
        return nullptr;
    xmlDoc* doc = xmlReadFile(path, nullptr, kParseOptions);
    if (doc == nullptr)
        return nullptr;
    *root = xmlDocGetRootElement(doc);
    if (*root == nullptr || !named(*root, rootName)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    return doc;
}

std::string defaultSetting(const char* key)
{
    char value[128];
    xmlcfg_get_str(xmlcfg_settings_file().constData(), "", value, sizeof value, kGroup, key);
    return value;
}

}
