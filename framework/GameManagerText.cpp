// Text formats of scores, durations, money and large numbers, and the indexed-name and
// text-line helpers. Every writer is bounded by the length it is given.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/GameManagerBase.h"

namespace {

// A NUL-terminated text cut to the caller's buffer, after clearing its `len` bytes.
class BufferWriter {
  public:
    BufferWriter(char* buffer, int len) : buffer_(buffer), len_(len) {
        if (buffer_ && len_ > 0) std::memset(buffer_, 0, static_cast<std::size_t>(len_));
    }

    void Append(const char* text) {
        if (!buffer_ || len_ <= 0) return;
        while (*text && used_ + 1 < len_) buffer_[used_++] = *text++;
        buffer_[used_] = '\0';
    }
    void Appendf(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char piece[96];
        va_list args;
        va_start(args, format);
        std::vsnprintf(piece, sizeof piece, format, args);
        va_end(args);
        Append(piece);
    }

  private:
    char* buffer_;
    int len_;
    int used_ = 0;
};

// `count` decimal digits with `separator` between groups of three from the right; returns
// the length written to `out`, which holds count + (count - 1) / 3 + 1 bytes.
int GroupDigitText(const char* digits, int count, char separator, char* out) {
    int o = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out[o++] = separator;
        out[o++] = digits[i];
    }
    out[o] = '\0';
    return o;
}

// The decimal digits of `value` grouped as above. `out` holds at least 27 bytes (20 digits
// and 6 separators).
void GroupDigits(std::uint64_t value, char separator, char* out) {
    char digits[21];
    const int count =
        std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(value));
    GroupDigitText(digits, count, separator, out);
}

void FormatGrouped(std::uint64_t value, char separator, char* buffer, int len) {
    char text[32];
    GroupDigits(value, separator, text);
    BufferWriter(buffer, len).Append(text);
}

// Days, hours, minutes and seconds of a duration, each truncated.
struct Split {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// A duration in seconds as the formatters show it: below zero, not a number and infinite
// durations are zero.
double ShownSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

Split SplitSeconds(double seconds) {
    Split s;
    // Bounded so that every part fits an int (about five million years).
    double rest = std::fmin(ShownSeconds(seconds), 1.8e14);
    if (rest >= 86400.0) {
        s.days = static_cast<int>(rest / 86400.0);
        rest -= s.days * 86400.0;
    }
    if (rest >= 3600.0) {
        s.hours = static_cast<int>(rest / 3600.0);
        rest -= s.hours * 3600.0;
    }
    if (rest >= 60.0) {
        s.minutes = static_cast<int>(rest / 60.0);
        rest -= s.minutes * 60.0;
    }
    s.seconds = static_cast<int>(rest);
    return s;
}

std::string Cut63(std::string text) {
    if (text.size() > 63) text.resize(63);
    return text;
}

bool ExtractTail(const std::string& name, std::size_t count, int& index) {
    if (name.size() < count) return false;
    index = std::atoi(name.c_str() + (name.size() - count));
    return true;
}

}  // namespace

void GameManagerBase::FormatScoreText(std::uint64_t value, char* buffer, int len) {
    FormatGrouped(value, '.', buffer, len);
}

void GameManagerBase::FormatScoreText2(std::uint64_t value, char* buffer, int len) {
    FormatGrouped(value, ',', buffer, len);
}

void GameManagerBase::FormatTimeText(int ms, char* buffer, int len, bool clockStyle,
                                     bool padMinutes, bool withHours, bool shortUnits) {
    BufferWriter out(buffer, len);
    if (ms < 0) ms = 0;  // a negative duration shows as zero, as in the other formats
    if (ms <= 60000) {
        const int s = ms / 1000;
        if (!clockStyle)
            out.Appendf(shortUnits ? "%is" : "%i seconds", s);
        else if (withHours)
            out.Appendf(ms <= 9999 ? "00:00:0%i" : "00:00:%i", s);
        else
            out.Appendf(ms <= 9999 ? "00:0%i" : "00:%i", s);
        return;
    }
    if (ms <= 3600000) {
        const int m = ms / 60000;
        const int r = ms % 60000;  // milliseconds within the minute
        const int s = r / 1000;
        if (!clockStyle) {
            if (r < 1000)
                out.Appendf("%im", m);
            else
                out.Appendf("%im %is", m, s);
        } else if (!padMinutes) {
            out.Appendf(r <= 9999 ? "%i:0%i" : "%i:%i", m, s);
        } else {
            if (withHours)
                out.Appendf(ms > 599999 ? "00:%i" : "00:0%i", m);
            else
                out.Appendf(ms > 599999 ? "%i" : "0%i", m);
            out.Appendf(r <= 9999 ? ":0%i" : ":%i", s);
        }
        return;
    }
    const int h = ms / 3600000;
    const int t = (ms / 1000) % 3600;  // seconds within the hour
    const int m = t / 60;
    const int s = t % 60;
    if (!clockStyle) {
        if (s >= 1)
            out.Appendf("%ih %im %is", h, m, s);
        else if (t < 60)
            out.Appendf("%ih", h);
        else
            out.Appendf("%ih %im", h, m);
        return;
    }
    if (ms > 35999999)
        out.Appendf(t >= 600 ? "%i:%i" : "%i:0%i", h, m);
    else
        out.Appendf(t >= 600 ? "0%i:%i" : "0%i:0%i", h, m);
    out.Appendf(s <= 9 ? ":0%i" : ":%i", s);
}

void GameManagerBase::FormatTimeText2(double seconds, char* buffer, int len, bool longForm) {
    const Split s = SplitSeconds(seconds);
    BufferWriter(buffer, len)
        .Appendf(longForm ? "%i days, %i hours, %i mins, %i secs" : "%i d, %i h, %i m, %i s",
                 s.days, s.hours, s.minutes, s.seconds);
}

void GameManagerBase::FormatTimeText3(double seconds, char* buffer, int len) {
    const Split s = SplitSeconds(seconds);
    BufferWriter out(buffer, len);
    const int parts[4] = {s.days, s.hours, s.minutes, s.seconds};
    const char* units[4] = {"d", "h", "m", "s"};
    bool first = true;
    for (int i = 0; i < 4; ++i) {
        if (parts[i] <= 0) continue;
        out.Appendf(first ? "%i%s" : " %i%s", parts[i], units[i]);
        first = false;
    }
}

std::string GameManagerBase::FormatTimeTextHM(float seconds) {
    // Bounded so that the hours fit an int.
    const double total = std::fmin(ShownSeconds(static_cast<double>(seconds)), 7.0e12);
    if (!(total >= 60.0)) return "1m";
    if (total < 3600.0) {
        const int m = static_cast<int>(total / 60.0);
        const int rest = static_cast<int>(total - m * 60.0);
        return std::to_string(rest < 1 ? m : m + 1) + "m";
    }
    const int h = static_cast<int>(total / 3600.0);
    const double inHour = total - h * 3600.0;
    const int m = static_cast<int>(inHour / 60.0);
    const int rest = static_cast<int>(inHour - m * 60.0);
    const std::string hours = std::to_string(h) + "h";
    if (m < 1) return rest < 1 ? hours : hours + " 1m";
    if (rest < 1) return hours + " " + std::to_string(m) + "m";
    if (m + 1 == 60) return std::to_string(h + 1) + "h";
    return hours + " " + std::to_string(m + 1) + "m";
}

void GameManagerBase::FormatMoneyText(double value, char* buffer, int len, int decimals) {
    BufferWriter out(buffer, len);
    if (decimals < 1) decimals = 1;
    if (decimals > 3) decimals = 3;
    if (!std::isfinite(value)) value = 0.0;  // not a number and infinities show as zero
    // Rounded to `decimals` places in one step from the exact binary value (halves to the
    // even digit), so that 1234.999 carries into 1,235.00 and no digit of a large amount is
    // lost: the largest double has 309 integer digits.
    char plain[320];
    const int count = std::snprintf(plain, sizeof plain, "%.*f", decimals, std::fabs(value));
    // The integer digits lead and the decimals end the text; the point between them is the
    // locale's, so it is not copied.
    int whole = 0;
    while (whole < count && plain[whole] >= '0' && plain[whole] <= '9') ++whole;
    const char* fraction = plain + count - decimals;
    bool shownZero = true;
    for (int i = 0; i < count; ++i)
        if (plain[i] >= '1' && plain[i] <= '9') shownZero = false;

    char text[424];  // sign, 309 digits, 102 separators, point, 3 decimals, NUL
    int t = 0;
    if (value < 0.0 && !shownZero) text[t++] = '-';
    t += GroupDigitText(plain, whole, ',', text + t);
    text[t++] = '.';
    std::memcpy(text + t, fraction, static_cast<std::size_t>(decimals));
    text[t + decimals] = '\0';
    out.Append(text);
}

void GameManagerBase::FormatNumberTextWithPostfix(std::uint64_t value, char* buffer, int len,
                                                  int decimals) {
    BufferWriter out(buffer, len);
    char digits[21];
    const int count =
        std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(value));
    if (count <= 3) {
        out.Append(digits);
        return;
    }
    const int lead = count % 3 == 0 ? 3 : count % 3;
    if (decimals < 0) decimals = 0;
    const int tail = decimals < count - lead ? decimals : count - lead;
    std::string text(digits, static_cast<std::size_t>(lead));
    text += '.';
    text.append(digits + lead, static_cast<std::size_t>(tail));
    for (int i = 0; i < 3 && text.back() == '0'; ++i) text.pop_back();
    if (text.back() == '.') text.pop_back();
    static const char* const kSuffixes[] = {"K", "M", "B", "T"};
    const int groups = (count + 2) / 3;
    if (groups >= 2 && groups <= 5) text += kSuffixes[groups - 2];
    out.Append(text.c_str());
}

std::string GameManagerBase::MakeVarAppendIndex(const std::string& name, int index) {
    return Cut63(name + std::to_string(index));
}

std::string GameManagerBase::MakeVarAppendIndex2Digit(const std::string& name, int index) {
    return Cut63(name + (index < 10 ? "0" : "") + std::to_string(index));
}

std::string GameManagerBase::MakeVarAppendIndex3Digit(const std::string& name, int index) {
    const char* pad = index <= 9 ? "00" : (index <= 99 ? "0" : "");
    return Cut63(name + pad + std::to_string(index));
}

void GameManagerBase::ExtractVarAndVal(const std::string& line, std::string& variable,
                                       std::string& value) {
    const std::size_t at = line.find('=');
    if (at == std::string::npos) return;
    variable = line.substr(0, at);
    value = line.substr(at + 1);
}

bool GameManagerBase::ExtractVarIndex(const std::string& name, int& index) {
    return ExtractTail(name, 1, index);
}

bool GameManagerBase::ExtractVarIndex2Digit(const std::string& name, int& index) {
    return ExtractTail(name, 2, index);
}

bool GameManagerBase::ExtractVarIndex3Digit(const std::string& name, int& index) {
    return ExtractTail(name, 3, index);
}

bool GameManagerBase::LoadStringLine(std::FILE* file, std::string& line) {
    if (!file) return false;
    int c = std::fgetc(file);
    // A 0xFF byte counts as the end of the text, like the end of the file.
    if (c == EOF || c == 0xFF) return false;
    line.clear();
    while (c != EOF && c != 0 && c != 0xFF && c != '\n' && c != '\r') {
        line += static_cast<char>(c);
        c = std::fgetc(file);
    }
    return true;
}
