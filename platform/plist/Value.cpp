/*
 * Stores one value under a type tag and converts it on request. type_ decides which member counts:
 * scalar_, string_ or one of the two heap-held containers. VECTOR and MAP imply that the matching
 * pointer is set, and the accessors dereference it on that promise. Scalar conversions have a
 * fallback: a null value or a container reads as false, zero or an empty string. Copies are deep,
 * and a moved-from value becomes NONE.
 */
#include "platform/plist/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace eng {

const Value Value::Null;

namespace {

// Shared results for the const accessors, which return references and so need objects that outlive
// the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

int clampToInt(double v) {
    // Converting a double outside int's range is undefined, so the ends are clamped: 3e9 gives
    // 2147483647, while 2.9 simply gives 2. NaN fails both comparisons and needs its own test.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.b = v; }
Value::Value(int v) : type_(Type::INTEGER) { scalar_.i = v; }
Value::Value(float v) : type_(Type::DOUBLE) { scalar_.d = v; }
Value::Value(double v) : type_(Type::DOUBLE) { scalar_.d = v; }
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v)
    : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      scalar_(other.scalar_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
    // Needed because the container pointers are now null: a source still tagged MAP would make
    // asValueMap() dereference one.
    other.type_ = Type::NONE;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The full copy is made before this value changes, so `other` may be an element of this
        // value's own container, and a failed allocation leaves the target as it was.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        scalar_ = other.scalar_;
        string_ = std::move(other.string_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::NONE;
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    type_ = Type::NONE;
    scalar_ = {};
    string_.clear();
    vector_.reset();
    map_.reset();
}

void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = other.string_;
    // The pointers are set but not cleared, so this expects a freshly constructed target. Each
    // element is copied in turn, which makes the copy deep.
    if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
    if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN:
            return scalar_.b;
        case Type::INTEGER:
            return scalar_.i != 0;
        case Type::DOUBLE:
            return scalar_.d != 0.0;
        case Type::STRING:
            // Any other text counts as true, "no" and "0.0" included.
            return !(string_.empty() || string_ == "0" || string_ == "false");
        default:
            return false;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::BOOLEAN:
            return scalar_.b ? 1 : 0;
        case Type::INTEGER:
            return scalar_.i;
        case Type::DOUBLE:
            return clampToInt(scalar_.d);
        case Type::STRING:
            // Leading digits count: "12px" gives 12 and "abc" gives 0.
            return clampToInt(static_cast<double>(std::strtoll(string_.c_str(), nullptr, 10)));
        default:
            return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN:
            return scalar_.b ? 1.0 : 0.0;
        case Type::INTEGER:
            return scalar_.i;
        case Type::DOUBLE:
            return scalar_.d;
        case Type::STRING:
            return std::strtod(string_.c_str(), nullptr);
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    char buf[64];
    switch (type_) {
        case Type::BOOLEAN:
            return scalar_.b ? "true" : "false";
        case Type::INTEGER:
            std::snprintf(buf, sizeof buf, "%d", scalar_.i);
            return buf;
        case Type::DOUBLE:
            // 17 significant digits let a double survive the trip through text, at the price of
            // 0.1 printing as 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", scalar_.d);
            return buf;
        case Type::STRING:
            return string_;
        default:
            return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return type_ == Type::VECTOR ? *vector_ : kEmptyVector;
}

ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) {
        // The former content is discarded, so merely reading a value of unknown type calls for the
        // const accessor.
        reset();
        type_ = Type::VECTOR;
        vector_ = std::make_unique<ValueVector>();
    }
    return *vector_;
}

const ValueMap& Value::asValueMap() const { return type_ == Type::MAP ? *map_ : kEmptyMap; }

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) {
        reset();
        type_ = Type::MAP;
        map_ = std::make_unique<ValueMap>();
    }
    return *map_;
}

bool Value::operator==(const Value& other) const {
    // Types are not converted here: INTEGER 1 and DOUBLE 1.0 differ.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE:
            return true;
        case Type::BOOLEAN:
            return scalar_.b == other.scalar_.b;
        case Type::INTEGER:
            return scalar_.i == other.scalar_.i;
        case Type::DOUBLE:
            return scalar_.d == other.scalar_.d;
        case Type::STRING:
            return string_ == other.string_;
        case Type::VECTOR:
            return *vector_ == *other.vector_;
        case Type::MAP:
            return *map_ == *other.map_;
    }
    return false;
}

const Value& valueForKey(const ValueMap& map, const std::string& key) {
    // find() keeps a missing key from being inserted; the reference returned for a present one
    // lasts as long as its entry.
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

}  // namespace eng
