#pragma once
// The agent set's recorder-list files (the stored server list, the index
// file and the status dump) as libxml2 documents: reading one with its root
// checked, building and saving one atomically, the texts of its nodes, and
// the default recorder from the settings.
#include <libxml/tree.h>
#include <string>

namespace keloServerList {

const xmlChar* X(const char* text);
// The node's text content ("" when it has none).
std::string textOf(xmlNode* node);
// The attribute's value ("" when missing); *present tells whether it is there.
std::string attribute(xmlNode* node, const char* name, bool* present = nullptr);
bool named(xmlNode* node, const char* name);
// A new document with a root element of rootName, version "0.1".
xmlDoc* newDocument(const char* rootName, xmlNode** root);
// Writes the document as UTF-8 through a temporary file and frees it.
bool saveDocument(xmlDoc* doc, const std::string& path);
// The document at path when its root element is rootName, else null (no
// network access, no parser messages).
xmlDoc* readDocument(const char* path, const char* rootName, xmlNode** root);
// A key of the settings file's monitor_setting group ("" when missing).
std::string defaultSetting(const char* key);

}
