/*
 * Turns XML property lists into Value trees. parse() refuses empty and binary input, lets pugixml
 * build a document, steps inside a plist wrapper and hands the root element to parseNode(), which
 * recurses through parseDict() and parseArray(). The first refusal ends the whole parse: its
 * reason travels back up in `why` and no partial tree is returned. The file functions add reading
 * and LoadProblems reporting on top, while the in-memory ones report nothing.
 */
#include "platform/plist/PropertyList.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "platform/files/LoadProblems.h"
#include "platform/log/Log.h"
#include "platform/plist/AssetFile.h"

namespace eng {

namespace {

// Compared without its terminating zero: sizeof counts 7 bytes, the test uses 6.
constexpr char kBinaryMagic[] = "bplist";

// Declared ahead because containers and nodes parse each other recursively.
bool parseNode(const pugi::xml_node& node, int depth, Value& out, std::string& why);

bool parseDict(const pugi::xml_node& node, int depth, Value& out, std::string& why) {
    ValueMap map;
    pugi::xml_node child = node.first_child();
    // Keys and values alternate as siblings, so a full round consumes two elements and skips
    // comments or text between them.
    while (child) {
        if (child.type() != pugi::node_element) {
            child = child.next_sibling();
            continue;
        }
        if (std::strcmp(child.name(), "key") != 0) {
            why = std::string("<") + child.name() + "> in a dictionary where a <key> belongs";
            return false;
        }
        std::string key = child.child_value();
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element)
            valueNode = valueNode.next_sibling();
        if (!valueNode) {
            why = "key \"" + key + "\" has no value";
            return false;
        }
        Value value;
        if (!parseNode(valueNode, depth + 1, value, why)) return false;
        // A key given twice keeps its last value.
        map[key] = std::move(value);
        child = valueNode.next_sibling();
    }
    out = Value(std::move(map));
    return true;
}

bool parseArray(const pugi::xml_node& node, int depth, Value& out, std::string& why) {
    ValueVector vec;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        Value value;
        if (!parseNode(child, depth + 1, value, why)) return false;
        vec.push_back(std::move(value));
    }
    out = Value(std::move(vec));
    return true;
}

Value parseInteger(const char* text) {
    // strtoll reports overflow through errno but does not reset it on success, so an old error
    // must be cleared first. 3000000000 fits long long but not int and becomes a real; text
    // without digits gives zero.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno == 0 && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(v));
    // Out of int range: keep the magnitude as a real.
    return Value(std::strtod(text, nullptr));
}

bool parseNode(const pugi::xml_node& node, int depth, Value& out, std::string& why) {
    // The root value has depth 0 and each container adds one, so an element at depth 128 is still
    // read and one at 129 is refused.
    if (depth > PropertyList::kMaxDepth) {
        why = "nested deeper than " + std::to_string(PropertyList::kMaxDepth) + " levels";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return parseDict(node, depth, out, why);
    if (std::strcmp(name, "array") == 0) return parseArray(node, depth, out, why);
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
        std::strcmp(name, "data") == 0) {
        // An element without text gives an empty string, not a null value.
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
    why = std::string("unknown element <") + name + ">";
    return false;
}

// Reads a file and its root value of the wanted type; any refusal is one line on stderr.
bool rootFromFile(const std::string& filename, Value::Type type, Value& out) {
    std::string bytes, why;
    if (!readAssetFile(filename, bytes, &why)) {
        LoadProblems::report(filename, why);
        return false;
    }
    bool ok = false;
    out = PropertyList::parse(bytes.data(), bytes.size(), &ok, &why);
    // parse() writes `why` only on a refusal, so the reason for a well-formed document with the
    // wrong root has to be set here.
    if (ok && out.getType() != type)
        why =
            type == Value::Type::MAP ? "the root is not a dictionary" : "the root is not an array";
    if (!ok || out.getType() != type) {
        LoadProblems::report(filename, why);
        return false;
    }
    return true;
}

}  // namespace

Value PropertyList::parse(const char* data, std::size_t size, bool* ok, std::string* why) {
    std::string reason;
    // Starts as false, so every path but the one successful return reports a failure.
    if (ok) *ok = false;
    Value out;
    if (!data || size == 0) {
        reason = "empty document";
    } else if (size >= sizeof kBinaryMagic - 1 &&
               std::memcmp(data, kBinaryMagic, sizeof kBinaryMagic - 1) == 0) {
        reason = "binary property lists are not read";
    } else {
        // A string of spaces is a value like any other: keep whitespace-only text when it is
        // an element's only content.
        pugi::xml_document doc;
        pugi::xml_parse_result result =
            doc.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single);
        pugi::xml_node root = doc.document_element();
        // A failed load may leave part of a tree behind; the reason set here keeps it from being
        // parsed.
        if (!result) {
            reason = std::string("XML: ") + result.description() + " at byte " +
                     std::to_string(result.offset);
        } else if (std::strcmp(root.name(), "plist") == 0) {
            root = root.first_child();
            while (root && root.type() != pugi::node_element) root = root.next_sibling();
            if (!root) reason = "<plist> holds no value";
        }
        // A document whose root is itself a value element, with no plist wrapper, is accepted as
        // well.
        if (reason.empty() && parseNode(root, 0, out, reason)) {
            if (ok) *ok = true;
            return out;
        }
    }
    if (why) *why = reason;
    return Value();
}

ValueMap PropertyList::valueMapFromData(const char* data, std::size_t size) {
    // A refused document yields a NONE value, so this one type test covers both failures.
    Value v = parse(data, size);
    if (v.getType() != Value::Type::MAP) return ValueMap();
    // The type is known to match here, so the mutable accessor hands out the stored map, and
    // moving it avoids a deep copy.
    return std::move(v.asValueMap());
}

ValueVector PropertyList::valueVectorFromData(const char* data, std::size_t size) {
    Value v = parse(data, size);
    if (v.getType() != Value::Type::VECTOR) return ValueVector();
    return std::move(v.asValueVector());
}

ValueMap PropertyList::getValueMapFromFile(const std::string& filename) {
    Value v;
    if (!rootFromFile(filename, Value::Type::MAP, v)) return ValueMap();
    return std::move(v.asValueMap());
}

ValueVector PropertyList::getValueVectorFromFile(const std::string& filename) {
    Value v;
    if (!rootFromFile(filename, Value::Type::VECTOR, v)) return ValueVector();
    return std::move(v.asValueVector());
}

}  // namespace eng
