#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

// An XML property list in memory: a "plist" document whose root "dict" holds key and value
// pairs (integer, real, true/false, string, point and rectangle strings, arrays and nested
// dicts). A stack of dict handles selects the dictionary the key operations work on; the
// stack always holds at least the root entry.
//
// Misses return defaults and change nothing. Floats are written with six significant
// digits (as a default stream prints them), so a save and load keeps about 7 digits less
// than a float holds. A text reads whole even when a comment or an instruction splits it, a
// text of blanks alone is kept, and numbers read with a decimal point whatever the locale,
// so a saved text loads back as it was written.
class MyDictionary {
  public:
    MyDictionary();
    MyDictionary(const MyDictionary&) = delete;
    MyDictionary& operator=(const MyDictionary&) = delete;

    // ---- Files.
    // Finds the file through the search paths and parses it, replacing the document. False
    // (the parser's description logged, the dictionary empty) when it cannot be read or parsed.
    bool loadRootSubDictFromFile(const char* path);
    // The same from bytes in memory (any bytes; the encoding is detected).
    bool loadRootSubDictFromBuffer(const void* bytes, std::size_t size);
    // Writes the whole document, tab-indented, with an XML declaration.
    bool saveRootSubDictToFile(const char* path);
    // The whole document as it would be saved.
    std::string toString() const;

    // ---- Navigation.
    // Enters the dict stored under key; false (stack unchanged) when there is none.
    bool stepIntoSubDictWithKey(const char* key);
    // Leaves the current dict, unless it is the root.
    void stepOutOfSubDict();
    void stepBackToRootSubDict();
    // Dicts on the stack, the root included.
    int getDepth() const { return static_cast<int>(stack_.size()); }
    // False after a load of a document without a "dict" in its "plist": nothing can be set.
    bool hasRootDict() const { return static_cast<bool>(stack_.front()); }

    // ---- Keys of the current dict; positions count pairs from 0 in document order.
    int getNumKeys() const;
    std::string getKey(unsigned int index) const;
    std::vector<std::string> getAllKeys() const;
    // Position of the key, or -1 when it is missing.
    int getIndexOfKey(const char* key) const;
    // Position of the first key that sorts after key (where it would be inserted); 0 when
    // none does.
    int getIndexOfKeyWithClosestAlphaNumericalMatch(const char* key) const;
    void removeKey(unsigned int index);
    void removeKey(const char* key);
    void removeAllKeys();

    // ---- Getters: the first pair of that key whose value has an accepted element name.
    int getIntegerForKey(const char* key) const;
    float getFloatForKey(const char* key) const;
    bool getBoolForKey(const char* key) const;
    std::string getStringForKey(const char* key) const;
    eng::Vec2 getVec2ForKey(const char* key) const;
    eng::Rect getRectForKey(const char* key) const;
    std::vector<std::string> getStringArrayForKey(const char* key) const;
    // Empty when any entry does not read as a point (or rectangle).
    std::vector<eng::Vec2> getVec2ArrayForKey(const char* key) const;
    std::vector<eng::Rect> getRectArrayForKey(const char* key) const;

    // ---- Setters: replace the pair of that key, appended at the end or, when sorted, before
    // the first key that does not sort before it.
    void setIntegerForKey(const char* key, int value, bool sorted = false);
    void setFloatForKey(const char* key, float value, bool sorted = false);
    void setBoolForKey(const char* key, bool value, bool sorted = false);
    void setStringForKey(const char* key, const std::string& value, bool sorted = false);
    void setVec2ForKey(const char* key, const eng::Vec2& value, bool sorted = false);
    void setRectForKey(const char* key, const eng::Rect& value, bool sorted = false);
    void setStringArrayForKey(const char* key, const std::vector<std::string>& values,
                              bool sorted = false);
    void setVec2ArrayForKey(const char* key, const std::vector<eng::Vec2>& values,
                            bool sorted = false);
    void setRectArrayForKey(const char* key, const std::vector<eng::Rect>& values,
                            bool sorted = false);
    // An empty dict under key; the current dict stays.
    void setSubDictForKey(const char* key, bool sorted = false);

    // ---- Text helpers.
    static std::string cleanStringWhiteSpace(const std::string& text);
    // Appends the pieces between separators, empty ones included (an empty separator gives
    // the whole source).
    static void split(const std::string& source, const char* separator,
                      std::vector<std::string>& out);
    // "{a,b}" with two non-empty pieces, appended to out.
    static bool splitWithForm(const std::string& text, std::vector<std::string>& out);
    static bool vec2FromString(const std::string& text, eng::Vec2& point);
    // "{{x,y},{w,h}}"; the rectangle is left as it was when the text does not fit.
    static bool rectFromString(const std::string& text, eng::Rect& rect);
    static int ndigits(const char* text);
    // The key order: texts with digits first, digit sequences compared digit by digit, then
    // the letters without case.
    static bool alphaNumericallyLessThan(const char* a, const char* b);

    // Formats as the document stores them: "%g"-like floats, "{x,y}", "{{x,y},{w,h}}".
    static std::string formatFloat(float value);
    static std::string formatVec2(const eng::Vec2& point);
    static std::string formatRect(const eng::Rect& rect);

  private:
    pugi::xml_node current() const { return stack_.back(); }
    // The first "key" element with that text whose value element has one of the names.
    pugi::xml_node findValue(const char* key, const char* const* names) const;
    pugi::xml_node findKey(const char* key) const;
    pugi::xml_node keyAt(unsigned int index) const;
    // Removes a key element and its value, first dropping stacked dicts inside the value.
    void removePair(pugi::xml_node keyNode);
    // Replaces the pair of key with a new key and an empty value element; returns the value.
    pugi::xml_node insertPair(const char* key, const char* valueName, bool sorted);
    void resetDocument();

    pugi::xml_document doc_;
    std::vector<pugi::xml_node> stack_;
};
