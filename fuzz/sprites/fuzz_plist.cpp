// Feeds arbitrary bytes to the property-list reader and walks whatever it returns.
#include <cstddef>
#include <cstdint>

#include "platform/plist/PropertyList.h"

namespace {

// Counts one per node plus the lengths of map keys and of scalar texts, recursing once per nesting
// level.
std::size_t walk(const eng::Value& v) {
    std::size_t n = 1;
    switch (v.getType()) {
        case eng::Value::Type::MAP:
            for (const auto& entry : v.asValueMap()) n += entry.first.size() + walk(entry.second);
            break;
        case eng::Value::Type::VECTOR:
            for (const auto& item : v.asValueVector()) n += walk(item);
            break;
        default:
            // Every non-container type goes through all four conversions, whatever it holds.
            // Masking with 1 leaves 0 or 1 even for a negative integer.
            n += v.asString().size() + static_cast<std::size_t>(v.asInt() & 1) +
                 (v.asBool() ? 1u : 0u) + static_cast<std::size_t>(v.asFloat() > 0.0f);
            break;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    bool ok = false;
    eng::Value v = eng::PropertyList::parse(reinterpret_cast<const char*>(data), size, &ok);
    // The value is walked whatever `ok` says, so the result of a failed parse must be walkable
    // too.
    volatile std::size_t sink = walk(v);
    (void)sink;
    eng::Value copy = v;
    if (!(copy == v)) __builtin_trap();
    return 0;
}
