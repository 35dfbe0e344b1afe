#include "core/OwnSettingsRead.h"

#include "core/OwnSettingsNames.h"

#include <libxml/xmlreader.h>
#include <string>
#include <vector>

namespace {

// Where an element of the file stands: the copy made of it (null: left
// out) and the group it is in (groupDepth -1: in none, the root of a file
// whose groups are its children).
struct Level {
    xmlNode* node = nullptr;
    std::string group;
    int groupDepth = -1;
};

class Walk {
public:
    Walk(xmlTextReader* reader, size_t longestValue) : m_reader(reader), m_longestValue(longestValue) {}

    OwnSettingsRead run()
    {
        while (xmlTextReaderRead(m_reader) == 1) {
            const int depth = xmlTextReaderDepth(m_reader);
            switch (xmlTextReaderNodeType(m_reader)) {
            case XML_READER_TYPE_ELEMENT:
                element(depth);
                break;
            case XML_READER_TYPE_TEXT:
            case XML_READER_TYPE_CDATA:
            case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
                text(depth);
                break;
            default:
                break;
            }
        }
        return std::move(m_read);
    }

private:
    const char* name() const { return reinterpret_cast<const char*>(xmlTextReaderConstLocalName(m_reader)); }

    // A child of a kept element is kept when it is a group beneath the
    // root, a key or section of its group (or a key of such a section)
    // that the program declared, or anything inside a kept key.
    Level childOf(const Level& parent, int depth) const
    {
        Level child{nullptr, parent.group, parent.groupDepth};
        const char* tag = name();
        if (depth == 1 && isOwnSettingsGroup(tag)) {
            child.group = tag;
            child.groupDepth = 1;
        } else if (parent.groupDepth < 0
                   || (depth - parent.groupDepth <= 2 && !isOwnSettingsName(parent.group.c_str(), tag))) {
            return child;
        }
        child.node = xmlNewChild(parent.node, nullptr, BAD_CAST tag, nullptr);
        return child;
    }

    void element(int depth)
    {
        Level level;
        if (depth == 0) {
            if (m_read.doc)
                return;
            m_read.doc = std::shared_ptr<xmlDoc>(xmlNewDoc(BAD_CAST "1.0"), xmlFreeDoc);
            level.node = xmlNewDocNode(m_read.doc.get(), nullptr, BAD_CAST name(), nullptr);
            xmlDocSetRootElement(m_read.doc.get(), level.node);
            if (isOwnSettingsGroup(name())) {
                level.group = name();
                level.groupDepth = 0;
            }
        } else if (size_t(depth) <= m_levels.size() && m_levels[size_t(depth) - 1].node != nullptr) {
            level = childOf(m_levels[size_t(depth) - 1], depth);
        }
        if (level.node == nullptr)
            ++m_read.leftOutElements;
        // An empty element has no end: nothing goes beneath it.
        if (xmlTextReaderIsEmptyElement(m_reader) == 1)
            return;
        m_levels.resize(size_t(depth));
        m_levels.push_back(std::move(level));
    }

    void text(int depth)
    {
        if (depth == 0 || size_t(depth) > m_levels.size())
            return;
        Level& level = m_levels[size_t(depth) - 1];
        xmlNode* parent = level.node;
        const xmlChar* value = xmlTextReaderConstValue(m_reader);
        if (parent == nullptr || value == nullptr)
            return;
        // A value too long goes with its key; one beneath a group alone.
        if (size_t(xmlStrlen(value)) > m_longestValue) {
            if (level.groupDepth >= 0 && depth - 1 > level.groupDepth) {
                ++m_read.leftOutElements;
                xmlUnlinkNode(parent);
                xmlFreeNode(parent);
                level.node = nullptr;
            }
            return;
        }
        xmlNodeAddContent(parent, value);
    }

    xmlTextReader* m_reader;
    size_t m_longestValue;
    std::vector<Level> m_levels;
    OwnSettingsRead m_read;
};

}

OwnSettingsRead readOwnSettings(const std::string& bytes, int parseOptions, size_t longestValue)
{
    // A long text is read whole (the bytes are bounded) to be left out,
    // rather than stop the walk before the keys after it.
    xmlTextReader* reader = xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                               parseOptions | XML_PARSE_HUGE);
    if (reader == nullptr)
        return {};
    OwnSettingsRead read = Walk(reader, longestValue).run();
    xmlFreeTextReader(reader);
    return read;
}
