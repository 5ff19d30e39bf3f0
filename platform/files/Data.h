/*
 * Wraps a byte vector and reports an empty buffer as null, so a file with no content looks the
 * same as one that was not read.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// An owned byte buffer: the whole content of a file.
class Data {
  public:
    Data() = default;
    Data(const unsigned char* bytes, std::size_t size) : bytes_(bytes, bytes + size) {}
    explicit Data(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    const unsigned char* getBytes() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    unsigned char* getBytes() { return bytes_.empty() ? nullptr : bytes_.data(); }
    std::size_t getSize() const { return bytes_.size(); }
    bool isNull() const { return bytes_.empty(); }
    void clear() { bytes_.clear(); }
    // `bytes` must not point into this buffer, since assign() needs a source outside the vector it
    // fills.
    void copy(const unsigned char* bytes, std::size_t size) { bytes_.assign(bytes, bytes + size); }
    std::vector<unsigned char>& bytes() { return bytes_; }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

  private:
    std::vector<unsigned char> bytes_;
};

}  // namespace eng
