#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A dynamically typed value: the nodes of a property list (dictionaries, arrays and scalars).
// Scalars convert to one another the way a property-list consumer expects: numbers from
// strings by their leading digits, booleans from "true"/"false" or non-zero numbers.
class Value {
  public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    // A shared null value, returned where a lookup finds nothing.
    static const Value Null;

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // The container accessors on a value of another type: the const ones give an empty
    // container, the mutable ones turn the value into an empty container first.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

  private:
    void reset();
    void copyFrom(const Value& other);

    Type type_ = Type::NONE;
    union {
        bool b;
        int i;
        double d;
    } scalar_{};
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

// Looks up a key: the value, or Value::Null when absent.
const Value& valueForKey(const ValueMap& map, const std::string& key);

}  // namespace eng
