// Arbitrary bytes as a property list: no crash, and whatever loads can be walked, changed,
// written out and read back with the same keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/data/MyDictionary.h"

namespace {

// Reads every key of the current dict with every getter, entering nested dicts (bounded).
void walk(MyDictionary& d, int depth) {
    std::vector<std::string> keys = d.getAllKeys();
    if (static_cast<int>(keys.size()) != d.getNumKeys()) abort();
    for (const std::string& key : keys) {
        const char* k = key.c_str();
        d.getIntegerForKey(k);
        d.getFloatForKey(k);
        d.getBoolForKey(k);
        d.getStringForKey(k);
        d.getVec2ForKey(k);
        d.getRectForKey(k);
        d.getStringArrayForKey(k);
        d.getVec2ArrayForKey(k);
        d.getRectArrayForKey(k);
        d.getIndexOfKeyWithClosestAlphaNumericalMatch(k);
        eng::Rect r;
        MyDictionary::rectFromString(d.getStringForKey(k), r);
        if (depth < 8 && d.stepIntoSubDictWithKey(k)) {
            walk(d, depth + 1);
            d.stepOutOfSubDict();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MyDictionary d;
    if (!d.loadRootSubDictFromBuffer(data, size)) {
        if (d.getNumKeys() != 0) abort();
        return 0;
    }
    walk(d, 0);
    // Change it: a sorted insertion among whatever keys are there, a nested dict, removals.
    d.setIntegerForKey("fuzz10", 10, true);
    d.setSubDictForKey("fuzzdict", true);
    if (d.stepIntoSubDictWithKey("fuzzdict")) {
        d.setFloatForKey("f", 0.5f);
        d.stepBackToRootSubDict();
    }
    if (d.hasRootDict() != (d.getIntegerForKey("fuzz10") == 10)) abort();
    std::vector<std::string> keys = d.getAllKeys();
    if (!keys.empty()) d.removeKey(keys.front().c_str());
    d.removeKey(static_cast<unsigned int>(d.getIndexOfKey("no such key")));

    // What is written reads back with the same keys.
    std::string text = d.toString();
    MyDictionary e;
    if (!e.loadRootSubDictFromBuffer(text.data(), text.size())) abort();
    if (e.getAllKeys() != d.getAllKeys()) abort();
    d.removeAllKeys();
    return 0;
}
