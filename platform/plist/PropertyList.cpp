#include "platform/plist/PropertyList.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "platform/plist/AssetFile.h"

namespace eng {

namespace {

bool parseNode(const pugi::xml_node& node, int depth, Value& out);

bool parseDict(const pugi::xml_node& node, int depth, Value& out) {
    ValueMap map;
    pugi::xml_node child = node.first_child();
    while (child) {
        if (child.type() != pugi::node_element) {
            child = child.next_sibling();
            continue;
        }
        if (std::strcmp(child.name(), "key") != 0) return false;
        std::string key = child.child_value();
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element)
            valueNode = valueNode.next_sibling();
        if (!valueNode) return false;
        Value value;
        if (!parseNode(valueNode, depth + 1, value)) return false;
        map[key] = std::move(value);
        child = valueNode.next_sibling();
    }
    out = Value(std::move(map));
    return true;
}

bool parseArray(const pugi::xml_node& node, int depth, Value& out) {
    ValueVector vec;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        Value value;
        if (!parseNode(child, depth + 1, value)) return false;
        vec.push_back(std::move(value));
    }
    out = Value(std::move(vec));
    return true;
}

Value parseInteger(const char* text) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno == 0 && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(v));
    // Out of int range: keep the magnitude as a real.
    return Value(std::strtod(text, nullptr));
}

bool parseNode(const pugi::xml_node& node, int depth, Value& out) {
    if (depth > PropertyList::kMaxDepth) return false;
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return parseDict(node, depth, out);
    if (std::strcmp(name, "array") == 0) return parseArray(node, depth, out);
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
        std::strcmp(name, "data") == 0) {
        out = Value(std::string(node.child_value()));
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        out = parseInteger(node.child_value());
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        out = Value(std::strtod(node.child_value(), nullptr));
        return true;
    }
    if (std::strcmp(name, "true") == 0) {
        out = Value(true);
        return true;
    }
    if (std::strcmp(name, "false") == 0) {
        out = Value(false);
        return true;
    }
    return false;
}

}  // namespace

Value PropertyList::parse(const char* data, std::size_t size, bool* ok) {
    if (ok) *ok = false;
    if (!data || size == 0) return Value();
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(data, size);
    if (!result) return Value();
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "plist") == 0) {
        root = root.first_child();
        while (root && root.type() != pugi::node_element) root = root.next_sibling();
        if (!root) return Value();
    }
    Value out;
    if (!parseNode(root, 0, out)) return Value();
    if (ok) *ok = true;
    return out;
}

ValueMap PropertyList::valueMapFromData(const char* data, std::size_t size) {
    Value v = parse(data, size);
    if (v.getType() != Value::Type::MAP) return ValueMap();
    return std::move(v.asValueMap());
}

ValueVector PropertyList::valueVectorFromData(const char* data, std::size_t size) {
    Value v = parse(data, size);
    if (v.getType() != Value::Type::VECTOR) return ValueVector();
    return std::move(v.asValueVector());
}

ValueMap PropertyList::getValueMapFromFile(const std::string& filename) {
    std::string bytes;
    if (!readAssetFile(filename, bytes)) return ValueMap();
    return valueMapFromData(bytes.data(), bytes.size());
}

ValueVector PropertyList::getValueVectorFromFile(const std::string& filename) {
    std::string bytes;
    if (!readAssetFile(filename, bytes)) return ValueVector();
    return valueVectorFromData(bytes.data(), bytes.size());
}

}  // namespace eng
