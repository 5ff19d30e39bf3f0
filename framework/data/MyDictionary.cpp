/*
 * Holds a property list as a pugixml tree and reads or edits it in place. A pair is two
 * neighbouring elements, a key and then its value, so lookups walk the siblings and take the
 * element after a matching key. Every operation starts at the top of a stack of node handles,
 * which point into the tree and must be dropped before their nodes go. Getters find a value by key
 * text and element name, then parse its text; setters remove the old pair, insert a new one and
 * write formatted text into it. The parsing, formatting and key ordering helpers at the end are
 * static and touch no document.
 */
#include "framework/data/MyDictionary.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/files/FileUtils.h"
#include "platform/log/Log.h"
#include "platform/math/GeometryParse.h"

namespace {

// Shared by the integer and float getters, so either reads both element kinds. The null pointer
// ends each of these lists for nameIn.
const char* const kIntegerNames[] = {"integer", "real", nullptr};
// A boolean has no text: the element's name is the value.
const char* const kBoolNames[] = {"true", "1", "false", "0", nullptr};
const char* const kStringNames[] = {"string", nullptr};
const char* const kArrayNames[] = {"array", nullptr};
const char* const kDictNames[] = {"dict", nullptr};

bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

// A null parent gives a null result, as pugixml calls on a null node do nothing, so callers can
// walk a missing dict or array without a check.
pugi::xml_node firstElement(const pugi::xml_node& parent) {
    pugi::xml_node n = parent.first_child();
    while (n && !isElement(n)) n = n.next_sibling();
    return n;
}

pugi::xml_node nextElement(const pugi::xml_node& node) {
    pugi::xml_node n = node.next_sibling();
    while (n && !isElement(n)) n = n.next_sibling();
    return n;
}

bool isKey(const pugi::xml_node& n) { return isElement(n) && std::strcmp(n.name(), "key") == 0; }

bool isText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// The element's whole text: its text and CDATA children joined. A comment or a processing
// instruction inside a text splits it into several children, and the first alone would cut
// "Le<!-- -->vel" short to "Le".
std::string textOf(const pugi::xml_node& n) {
    pugi::xml_node c = n.first_child();
    // With a single text child its value is the whole text, so no joining is needed.
    if (c && isText(c) && !c.next_sibling()) return c.value();
    std::string text;
    for (; c; c = c.next_sibling())
        if (isText(c)) text += c.value();
    return text;
}

// textOf(n) == s, without building the text.
bool textEquals(const pugi::xml_node& n, const char* s) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (!isText(c)) continue;
        const char* piece = c.value();
        const std::size_t length = std::strlen(piece);
        // Each piece must match the next part of s. Pieces "Le" and "vel" against "Level" advance
        // s by 2 and then 3; against "Lev" the second piece meets the terminator and differs.
        if (std::strncmp(piece, s, length) != 0) return false;
        s += length;
    }
    // Anything left in s means it is longer than the element's text, as "Levels" is against
    // "Level".
    return *s == 0;
}

// A number as strtod reads it in the "C" locale (a point before the fraction), whatever
// locale the process runs under, narrowed to float. The texts are written in that notation.
float readFloat(const char* text) {
    // Created once, on the first call, and kept for the life of the process. If that fails, strtod
    // runs under the current locale instead.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const double value = cLocale ? strtod_l(text, nullptr, cLocale) : std::strtod(text, nullptr);
    return static_cast<float>(value);
}

bool nameIn(const pugi::xml_node& n, const char* const* names) {
    for (; *names; ++names)
        if (std::strcmp(n.name(), *names) == 0) return true;
    return false;
}

bool hasDigit(const char* s) {
    for (; *s; ++s)
        if (*s >= '0' && *s <= '9') return true;
    return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Byte order with A-Z taken as a-z; negative when a comes first.
int compareNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        // The cast keeps bytes above 127 positive, so they sort after all ASCII characters whether
        // or not char is signed.
        int ca = lower(static_cast<unsigned char>(*a));
        int cb = lower(static_cast<unsigned char>(*b));
        // The terminator takes part in the comparison: "ab" against "abc" gives 0 minus 'c', which
        // is negative, so the shorter text comes first.
        if (ca != cb || ca == 0) return ca - cb;
    }
}

// Gives the tail behind the final digit: "b" for "lvl12b", an empty text for "a1b2", and the whole
// text when it has no digit.
const char* afterLastDigit(const char* s) {
    const char* rest = s;
    for (; *s; ++s)
        if (isDigit(*s)) rest = s + 1;
    return rest;
}

// True when `node` is `ancestor` or lies inside it.
bool isWithin(pugi::xml_node node, const pugi::xml_node& ancestor) {
    // The parent of the document node is null, which ends the climb.
    for (; node; node = node.parent())
        if (node == ancestor) return true;
    return false;
}

}  // namespace

MyDictionary::MyDictionary() { resetDocument(); }

void MyDictionary::resetDocument() {
    // Frees every node, so the handles on the stack are invalid until it is refilled below.
    doc_.reset();
    pugi::xml_node plist = doc_.append_child("plist");
    plist.append_attribute("version").set_value("1.0");
    stack_.assign(1, plist.append_child("dict"));
}

// ---- Files

bool MyDictionary::loadRootSubDictFromFile(const char* path) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string full = path ? files->fullPathForFilename(path) : std::string();
    ssize_t size = 0;
    unsigned char* bytes = full.empty() ? nullptr : files->getData(full, "r", &size);
    // A path that could not be resolved or read arrives here as null bytes and takes the same
    // failure route as a text that does not parse.
    bool ok = loadRootSubDictFromBuffer(bytes, bytes ? static_cast<std::size_t>(size) : 0);
    // The parser works on its own copy of the bytes, so the tree does not depend on this buffer.
    delete[] bytes;
    return ok;
}

bool MyDictionary::loadRootSubDictFromBuffer(const void* bytes, std::size_t size) {
    // The old handles point into the tree that the load destroys. The null entry keeps the stack
    // non-empty and is what remains after a failed load, making reads miss and setters do nothing.
    stack_.assign(1, pugi::xml_node());
    static const char kNothing = 0;
    // A text of blanks alone stays (the default drops it, so " " saved would read back as "");
    // the blanks between elements still go.
    const unsigned int options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // Null bytes are parsed as an empty document, which pugixml rejects for having no document
    // element, so the load reports failure.
    pugi::xml_parse_result result =
        doc_.load_buffer(bytes ? bytes : &kNothing, bytes ? size : 0, options, pugi::encoding_auto);
    if (!result) {
        eng::log("%s", result.description());
        return false;
    }
    // A missing "plist" or "dict" gives a null handle here, and the load still counts as
    // successful.
    stack_[0] = doc_.child("plist").child("dict");
    return true;
}

bool MyDictionary::saveRootSubDictToFile(const char* path) {
    if (!path) return false;
    return doc_.save_file(path, "\t", pugi::format_default, pugi::encoding_auto);
}

std::string MyDictionary::toString() const {
    std::ostringstream out;
    doc_.save(out, "\t", pugi::format_default, pugi::encoding_auto);
    return out.str();
}

// ---- Navigation

bool MyDictionary::stepIntoSubDictWithKey(const char* key) {
    pugi::xml_node dict = findValue(key, kDictNames);
    if (!dict) return false;
    stack_.push_back(dict);
    return true;
}

void MyDictionary::stepOutOfSubDict() {
    // The root entry must stay, because current() reads the back of the stack unchecked.
    if (stack_.size() > 1) stack_.pop_back();
}

void MyDictionary::stepBackToRootSubDict() {
    if (stack_.size() >= 2) stack_.resize(1);
}

// ---- Keys

int MyDictionary::getNumKeys() const {
    int children = 0;
    for (pugi::xml_node n = firstElement(current()); n; n = nextElement(n)) ++children;
    // Rounds up so that a last key without a value still counts: 5 elements give 3 pairs.
    return (children + 1) / 2;
}

// Counts elements named "key", while getKey counts by twos whatever the names; the positions agree
// as long as keys and values strictly alternate.
pugi::xml_node MyDictionary::keyAt(unsigned int index) const {
    unsigned int i = 0;
    for (pugi::xml_node n = firstElement(current()); n; n = nextElement(n)) {
        if (!isKey(n)) continue;
        if (i++ == index) return n;
    }
    return pugi::xml_node();
}

std::string MyDictionary::getKey(unsigned int index) const {
    // The pair's first child, whatever its name.
    unsigned int i = 0;
    pugi::xml_node n = firstElement(current());
    // Skips two elements per pair, so index 2 passes four elements and lands on the fifth. Running
    // out of elements gives an empty string.
    while (n && i < index) {
        n = nextElement(n);
        if (n) n = nextElement(n);
        ++i;
    }
    return n ? textOf(n) : std::string();
}

std::vector<std::string> MyDictionary::getAllKeys() const {
    std::vector<std::string> keys;
    int count = getNumKeys();
    keys.reserve(static_cast<std::size_t>(count));
    // Each call walks from the first child again, so the cost grows with the square of the number
    // of keys.
    for (int i = 0; i < count; ++i) keys.push_back(getKey(static_cast<unsigned int>(i)));
    return keys;
}

int MyDictionary::getIndexOfKey(const char* key) const {
    if (!key) return -1;
    int i = 0;
    for (pugi::xml_node n = firstElement(current()); n; n = nextElement(n)) {
        if (!isKey(n)) continue;
        if (textEquals(n, key)) return i;
        ++i;
    }
    return -1;
}

int MyDictionary::getIndexOfKeyWithClosestAlphaNumericalMatch(const char* key) const {
    if (!key) return 0;
    int i = 0;
    for (pugi::xml_node n = firstElement(current()); n; n = nextElement(n)) {
        if (!isKey(n)) continue;
        // The test is strict, so an equal key is passed over. With keys "a1" and "a3", "a2" gives
        // 1. A result of 0 can mean a null key, a place before the first key, or no key that sorts
        // later.
        if (alphaNumericallyLessThan(key, textOf(n).c_str())) return i;
        ++i;
    }
    return 0;
}

pugi::xml_node MyDictionary::findKey(const char* key) const {
    if (!key) return pugi::xml_node();
    for (pugi::xml_node n = firstElement(current()); n; n = nextElement(n))
        if (isKey(n) && textEquals(n, key)) return n;
    return pugi::xml_node();
}

pugi::xml_node MyDictionary::findValue(const char* key, const char* const* names) const {
    if (!key) return pugi::xml_node();
    for (pugi::xml_node n = firstElement(current()); n; n = nextElement(n)) {
        if (!isKey(n) || !textEquals(n, key)) continue;
        pugi::xml_node value = nextElement(n);
        // A value of another kind does not end the search: if "hp" is stored first as a string and
        // again as an integer, the integer getter finds the second pair.
        if (value && nameIn(value, names)) return value;
    }
    return pugi::xml_node();
}

void MyDictionary::removePair(pugi::xml_node keyNode) {
    // Both neighbours are fetched first, since the key's handle is of no use once its node is
    // removed.
    pugi::xml_node value = nextElement(keyNode);
    pugi::xml_node parent = keyNode.parent();
    if (value) {
        // A stacked dict inside the removed value would dangle: leave it first. The root is
        // never inside a pair's value.
        for (std::size_t i = 1; i < stack_.size(); ++i) {
            if (isWithin(stack_[i], value)) {
                // Cutting at the lowest match is enough, because each deeper entry was entered
                // from the one below it and goes with it.
                stack_.resize(i);
                break;
            }
        }
        parent.remove_child(value);
    }
    parent.remove_child(keyNode);
}

void MyDictionary::removeKey(unsigned int index) {
    pugi::xml_node key = keyAt(index);
    if (key) removePair(key);
}

void MyDictionary::removeKey(const char* key) {
    // Takes the first pair with that text, whatever its value's kind; a later duplicate stays.
    pugi::xml_node node = findKey(key);
    if (node) removePair(node);
}

void MyDictionary::removeAllKeys() {
    pugi::xml_node n = firstElement(current());
    while (n) {
        if (!isKey(n)) {
            n = nextElement(n);
            continue;
        }
        pugi::xml_node value = nextElement(n);
        // The next position is taken before the removal, which destroys both n and value. A key
        // without a value is the last element, so the loop then ends.
        pugi::xml_node next = value ? nextElement(value) : pugi::xml_node();
        removePair(n);
        n = next;
    }
}

// ---- Getters

int MyDictionary::getIntegerForKey(const char* key) const {
    pugi::xml_node v = findValue(key, kIntegerNames);
    if (!v) return 0;
    // Reads the leading whole number only: "3.7" gives 3 and "abc" gives 0. Texts beyond the long
    // long range saturate, so the clamps below still hold; "3000000000" gives 2147483647.
    long long n = std::strtoll(textOf(v).c_str(), nullptr, 10);
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

float MyDictionary::getFloatForKey(const char* key) const {
    pugi::xml_node v = findValue(key, kIntegerNames);
    return v ? readFloat(textOf(v).c_str()) : 0.0f;
}

bool MyDictionary::getBoolForKey(const char* key) const {
    pugi::xml_node v = findValue(key, kBoolNames);
    // A missing key and a stored false both give false.
    return v && (std::strcmp(v.name(), "true") == 0 || std::strcmp(v.name(), "1") == 0);
}

std::string MyDictionary::getStringForKey(const char* key) const {
    pugi::xml_node v = findValue(key, kStringNames);
    return v ? textOf(v) : std::string();
}

eng::Vec2 MyDictionary::getVec2ForKey(const char* key) const {
    pugi::xml_node v = findValue(key, kStringNames);
    return v ? eng::pointFromString(textOf(v)) : eng::Vec2();
}

eng::Rect MyDictionary::getRectForKey(const char* key) const {
    eng::Rect r;
    pugi::xml_node v = findValue(key, kStringNames);
    // The result can be ignored, since a text that does not fit leaves r at its default.
    if (v) rectFromString(textOf(v), r);
    return r;
}

std::vector<std::string> MyDictionary::getStringArrayForKey(const char* key) const {
    std::vector<std::string> out;
    pugi::xml_node array = findValue(key, kArrayNames);
    // Takes the text of every child element whatever its name, and runs zero times when the array
    // is missing.
    for (pugi::xml_node n = firstElement(array); n; n = nextElement(n)) out.push_back(textOf(n));
    return out;
}

std::vector<eng::Vec2> MyDictionary::getVec2ArrayForKey(const char* key) const {
    std::vector<eng::Vec2> out;
    for (const std::string& text : getStringArrayForKey(key)) {
        eng::Vec2 p;
        if (!vec2FromString(text, p)) return {};
        out.push_back(p);
    }
    return out;
}

std::vector<eng::Rect> MyDictionary::getRectArrayForKey(const char* key) const {
    std::vector<eng::Rect> out;
    for (const std::string& text : getStringArrayForKey(key)) {
        eng::Rect r;
        if (!rectFromString(text, r)) return {};
        out.push_back(r);
    }
    return out;
}

// ---- Setters

pugi::xml_node MyDictionary::insertPair(const char* key, const char* valueName, bool sorted) {
    pugi::xml_node dict = current();
    // Callers chain text().set() on the result without a check; on a null node pugixml ignores it,
    // so the setter has no effect.
    if (!key || !dict) return pugi::xml_node();
    // Must come before the position search: otherwise the old pair's own key could be chosen as
    // the insertion point and then be destroyed.
    removeKey(key);
    pugi::xml_node before;
    if (sorted) {
        for (pugi::xml_node n = firstElement(dict); n; n = nextElement(n)) {
            // Inserting "b2" among "a1" and "c3" stops at "c3". A new key goes ahead of those that
            // tie with it, and the result is in order only if the existing keys already were.
            if (isKey(n) && !alphaNumericallyLessThan(textOf(n).c_str(), key)) {
                before = n;
                break;
            }
        }
    }
    pugi::xml_node keyNode =
        before ? dict.insert_child_before("key", before) : dict.append_child("key");
    keyNode.text().set(key);
    // The value must directly follow its key, since lookups pair them by position.
    return dict.insert_child_after(valueName, keyNode);
}

void MyDictionary::setIntegerForKey(const char* key, int value, bool sorted) {
    // The longest text, "-2147483648", needs 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    insertPair(key, "integer", sorted).text().set(text);
}

void MyDictionary::setFloatForKey(const char* key, float value, bool sorted) {
    insertPair(key, "real", sorted).text().set(formatFloat(value).c_str());
}

void MyDictionary::setBoolForKey(const char* key, bool value, bool sorted) {
    insertPair(key, value ? "true" : "false", sorted);
}

void MyDictionary::setStringForKey(const char* key, const std::string& value, bool sorted) {
    pugi::xml_node v = insertPair(key, "string", sorted);
    // An empty value leaves the element without a text child, which textOf reads back as an empty
    // string.
    if (!value.empty()) v.text().set(value.c_str());
}

void MyDictionary::setVec2ForKey(const char* key, const eng::Vec2& value, bool sorted) {
    insertPair(key, "string", sorted).text().set(formatVec2(value).c_str());
}

void MyDictionary::setRectForKey(const char* key, const eng::Rect& value, bool sorted) {
    insertPair(key, "string", sorted).text().set(formatRect(value).c_str());
}

void MyDictionary::setStringArrayForKey(const char* key, const std::vector<std::string>& values,
                                        bool sorted) {
    pugi::xml_node array = insertPair(key, "array", sorted);
    if (!array) return;
    for (const std::string& s : values) {
        pugi::xml_node v = array.append_child("string");
        if (!s.empty()) v.text().set(s.c_str());
    }
}

void MyDictionary::setVec2ArrayForKey(const char* key, const std::vector<eng::Vec2>& values,
                                      bool sorted) {
    pugi::xml_node array = insertPair(key, "array", sorted);
    if (!array) return;
    for (const eng::Vec2& p : values)
        array.append_child("string").text().set(formatVec2(p).c_str());
}

void MyDictionary::setRectArrayForKey(const char* key, const std::vector<eng::Rect>& values,
                                      bool sorted) {
    pugi::xml_node array = insertPair(key, "array", sorted);
    if (!array) return;
    for (const eng::Rect& r : values)
        array.append_child("string").text().set(formatRect(r).c_str());
}

void MyDictionary::setSubDictForKey(const char* key, bool sorted) {
    // An existing value under the key is removed with all its contents, so this also empties a
    // dict already stored there.
    insertPair(key, "dict", sorted);
}

// ---- Text helpers

std::string MyDictionary::formatFloat(float value) {
    std::ostringstream out;
    // The classic locale gives a decimal point and no digit grouping, as readFloat expects.
    // 1234567 becomes "1.23457e+06" and reads back as 1234570.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::string MyDictionary::formatVec2(const eng::Vec2& p) {
    return "{" + formatFloat(p.x) + "," + formatFloat(p.y) + "}";
}

std::string MyDictionary::formatRect(const eng::Rect& r) {
    return "{" + formatVec2(r.origin) + "," + formatVec2(eng::Vec2(r.size.width, r.size.height)) +
           "}";
}

// Blanks inside the text go too: "{ 1 , 2 }" becomes "{1,2}", and "1 2" becomes "12".
std::string MyDictionary::cleanStringWhiteSpace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!(c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'))
            out.push_back(c);
    return out;
}

void MyDictionary::split(const std::string& source, const char* separator,
                         std::vector<std::string>& out) {
    std::size_t sepLen = separator ? std::strlen(separator) : 0;
    // An empty separator would match at start every time without moving it, and the loop below
    // would never end.
    if (sepLen == 0) {
        out.push_back(source);
        return;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t at = source.find(separator, start, sepLen);
        if (at == std::string::npos) break;
        out.push_back(source.substr(start, at - start));
        start = at + sepLen;
    }
    // The tail is added even when empty, so there is one piece more than there are separators:
    // "a," gives "a" and "", and an empty source gives one empty piece.
    out.push_back(source.substr(start));
}

bool MyDictionary::splitWithForm(const std::string& text, std::vector<std::string>& out) {
    if (text.empty()) return false;
    std::size_t left = text.find('{');
    std::size_t right = text.find('}');
    if (left == std::string::npos || right == std::string::npos || right < left) return false;
    // For "{1,2}" the braces are at 0 and 4, leaving "1,2". Text outside the first pair of braces
    // is ignored.
    std::string content = text.substr(left + 1, right - left - 1);
    // Rejects a second opening brace, as in "{{1,2}", where the content would be "{1,2".
    if (content.empty() || content.find_first_of("{}") != std::string::npos) return false;
    std::vector<std::string> pieces;
    split(content, ",", pieces);
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty()) return false;
    // Reached only after every check, so out is unchanged on failure and earlier entries are kept.
    out.insert(out.end(), pieces.begin(), pieces.end());
    return true;
}

bool MyDictionary::vec2FromString(const std::string& text, eng::Vec2& point) {
    std::vector<std::string> pieces;
    // Only the form is checked: pieces that are not numbers read as 0, and the point is unchanged
    // when the form does not fit.
    if (!splitWithForm(cleanStringWhiteSpace(text), pieces)) return false;
    point.x = readFloat(pieces[0].c_str());
    point.y = readFloat(pieces[1].c_str());
    return true;
}

bool MyDictionary::rectFromString(const std::string& text, eng::Rect& rect) {
    std::string s = cleanStringWhiteSpace(text);
    std::size_t left = s.find('{');
    std::size_t right = s.find('}');
    // Moves on to the third closing brace, the one that ends the outer pair. In "{{1,2},{3,4}}"
    // right goes from 5 to 11 to 12, and the content becomes "{1,2},{3,4}".
    for (int i = 1; i < 3 && right != std::string::npos; ++i) right = s.find('}', right + 1);
    if (left == std::string::npos || right == std::string::npos || right < left) return false;
    std::string content = s.substr(left + 1, right - left - 1);
    std::size_t originEnd = content.find('}');
    if (originEnd == std::string::npos) return false;
    // Searching from the origin's closing brace skips the comma between x and y. In the content
    // above the brace is at 4 and the comma at 5, giving "{1,2}" and "{3,4}".
    std::size_t comma = content.find(',', originEnd);
    if (comma == std::string::npos) return false;
    std::vector<std::string> origin, size;
    if (!splitWithForm(content.substr(0, comma), origin) ||
        !splitWithForm(content.substr(comma + 1), size))
        return false;
    rect.setRect(readFloat(origin[0].c_str()), readFloat(origin[1].c_str()),
                 readFloat(size[0].c_str()), readFloat(size[1].c_str()));
    return true;
}

// Counts digits anywhere in the text, so "a12b3" gives 3; a null text gives 0.
int MyDictionary::ndigits(const char* text) {
    int n = 0;
    if (text)
        for (; *text; ++text)
            if (isDigit(*text)) ++n;
    return n;
}

bool MyDictionary::alphaNumericallyLessThan(const char* a, const char* b) {
    if (!a) a = "";
    if (!b) b = "";
    bool da = hasDigit(a), db = hasDigit(b);
    // Without digits on either side the order is purely alphabetical, ignoring ASCII case.
    if (!da && !db) return compareNoCase(a, b) < 0;
    if (!da) return false;  // only b has digits: b comes first
    if (!db) return true;
    const char* pa = a;
    const char* pb = b;
    // Compares the digits one by one, skipping whatever lies between them, and not by numeric
    // value: "a10" sorts before "a9" because 1 is less than 9, and "a1b2" has the same digits as
    // "a12".
    for (;;) {
        while (*pa && !isDigit(*pa)) ++pa;
        while (*pb && !isDigit(*pb)) ++pb;
        if (!*pa || !*pb) {
            // The text with more digits sorts after the other.
            if (*pa || *pb) return !*pa;
            break;
        }
        if (*pa != *pb) return *pa < *pb;
        ++pa;
        ++pb;
    }
    // With equal digits only the tails decide: "1a" sorts before "1B". Letters before the last
    // digit play no part, so "x1" and "y1" tie and neither is less than the other.
    return compareNoCase(afterLastDigit(a), afterLastDigit(b)) < 0;
}
