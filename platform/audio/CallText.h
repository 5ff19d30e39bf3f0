#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace eng {

// The text of a recorded audio call: a view of zero-terminated characters that live for the
// whole run (a literal, or a string the audio engine keeps), so that recording a call copies
// no characters and allocates nothing. Reads like the std::string it stands for: it
// compares, searches, cuts and joins with strings, and converts to one.
class CallText {
  public:
    static constexpr std::size_t npos = std::string::npos;

    CallText() = default;
    // `text` must stay alive, unchanged and followed by a zero, for as long as the view.
    explicit CallText(const char* text) : text_(text) {}
    CallText(const char* text, std::size_t size) : text_(text, size) {}

    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }
    const char* c_str() const { return text_.empty() ? "" : text_.data(); }
    std::string_view view() const { return text_; }
    operator std::string() const { return std::string(text_); }

    std::size_t find(std::string_view s, std::size_t pos = 0) const { return text_.find(s, pos); }
    std::size_t find(char c, std::size_t pos = 0) const { return text_.find(c, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = npos) const {
        return text_.rfind(s, pos);
    }
    std::size_t rfind(char c, std::size_t pos = npos) const { return text_.rfind(c, pos); }
    std::size_t find_last_of(char c, std::size_t pos = npos) const {
        return text_.find_last_of(c, pos);
    }
    std::string substr(std::size_t pos = 0, std::size_t count = npos) const {
        return std::string(text_.substr(pos, count));
    }

    friend bool operator==(const CallText& a, const CallText& b) { return a.text_ == b.text_; }
    friend bool operator==(const CallText& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(std::string_view a, const CallText& b) { return a == b.text_; }
    friend bool operator!=(const CallText& a, const CallText& b) { return a.text_ != b.text_; }
    friend bool operator!=(const CallText& a, std::string_view b) { return a.text_ != b; }
    friend bool operator!=(std::string_view a, const CallText& b) { return a != b.text_; }

    friend std::string operator+(const CallText& a, std::string_view b) {
        std::string out(a.text_);
        out.append(b);
        return out;
    }
    friend std::string operator+(std::string_view a, const CallText& b) {
        std::string out(a);
        out.append(b.text_);
        return out;
    }

    friend std::ostream& operator<<(std::ostream& out, const CallText& t) { return out << t.text_; }

  private:
    std::string_view text_;
};

}  // namespace eng
