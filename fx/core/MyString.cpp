/*
 * Implements an owning text over one heap buffer that is either null or ends in a zero, and a sort
 * for arrays of such texts. Set and += fill the new buffer before they free the old one, while
 * case changes and Replace edit in place. The length is not stored but counted on each call, and
 * its value of 0 for a null buffer keeps the searches from reading it. Number parsing comes in
 * pairs: the Is method checks the characters, and the To method converts without checking.
 */
#include "fx/core/MyString.h"

#include <strings.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

MyString::MyString(char c) : text(new char[2]) {
    text[0] = c;
    text[1] = 0;
}

bool MyString::Set(const char* s) {
    if (s == text && s) return true;
    char* copy = nullptr;
    // Null and "" both leave copy null, which is the stored form of the empty text.
    if (s && *s) {
        size_t n = strlen(s);
        copy = new char[n + 1];
        memcpy(copy, s, n + 1);
    }
    // The old buffer is freed only after the copy, because s may point into the middle of it.
    delete[] text;
    text = copy;
    return true;
}

bool MyString::Set(const MyString& s) { return Set(s.text); }

void MyString::Reset() {
    delete[] text;
    text = nullptr;
}

MyString& MyString::operator+=(const MyString& s) {
    size_t a = text ? strlen(text) : 0, b = s.text ? strlen(s.text) : 0;
    if (b == 0) return *this;
    char* joined = new char[a + b + 1];
    if (a) memcpy(joined, text, a);
    // b + 1 bytes bring the terminator along. Appending a text to itself works, since s.text is
    // read before the buffer is freed.
    memcpy(joined + a, s.text, b + 1);
    delete[] text;
    text = joined;
    return *this;
}

bool MyString::Format(const char* format, ...) {
    // The result is built outside the own buffer, so an argument may be this string's own text.
    char buffer[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return Set(buffer);
}

int MyString::Length() const { return text ? static_cast<int>(strlen(text)) : 0; }

// A null other text counts as empty (so a non-empty text never equals it); an empty own text
// gives 1 against any non-empty text.
int MyString::Compare(const char* s) const {
    if (!text) return s && *s ? 1 : 0;
    return strcmp(text, s ? s : "");
}

int MyString::CompareNoCase(const char* s) const {
    if (!text) return s && *s ? 1 : 0;
    return strcasecmp(text, s ? s : "");
}

namespace {

// Matched characters of a[a0, a1) and b[b0, b1): the longest common run (earliest in a, then
// in b), plus the matches to its right, plus those to its left. Runs stay inside the parts.
int Matches(const char* a, int a0, int a1, const char* b, int b0, int b1) {
    int total = 0;
    for (;;) {
        int la = a1 - a0, lb = b1 - b0;
        // A leftover pair of single characters scores nothing, even when equal, which is why
        // FuzzyCompare tests one-character texts itself.
        if (la <= 0 || lb <= 0 || (la == 1 && lb == 1)) return total;
        int best = 0, bi = 0, bj = 0;
        // Both loops stop once the characters left could not beat the best run. The strict
        // comparison below keeps the earliest of equally long runs.
        for (int i = a0; i < a1 && a1 - i > best; ++i) {
            for (int j = b0; j < b1 && b1 - j > best; ++j) {
                int k = 0;
                while (i + k < a1 && j + k < b1 && a[i + k] == b[j + k]) ++k;
                if (k > best) {
                    best = k;
                    bi = i;
                    bj = j;
                }
            }
        }
        if (best == 0) return total;
        // Recursion handles the part to the right of the run; shrinking a1 and b1 lets the loop go
        // on with the part to the left.
        total += best + Matches(a, bi + best, a1, b, bj + best, b1);
        a1 = bi;
        b1 = bj;
    }
}

}  // namespace

// Twice the matched characters over the total length, rounded down. "hello" and "help" share
// "hel", so 200 * 3 / 9 gives 66. If just one text is empty the result is 0.
int MyString::FuzzyCompare(const MyString& s) const {
    const char* a = c_str();
    const char* b = s.c_str();
    int la = Length(), lb = s.Length();
    if (la == 0 && lb == 0) return 100;
    if (la == 1 && lb == 1 && a[0] == b[0]) return 100;
    return 200 * Matches(a, 0, la, b, 0, lb) / (la + lb);
}

char MyString::GetAt(int pos) const { return pos >= 0 && pos < Length() ? text[pos] : 0; }

void MyString::SetAt(char c, int pos) {
    if (pos >= 0 && pos < Length()) text[pos] = c;
}

// Both bounds are inclusive, and a range reaching outside the text is cut to it. For an empty text
// end becomes -1 and the search gives up before touching the buffer.
int MyString::Find(char c, int start, int end) const {
    int len = Length();
    if (start < 0) start = 0;
    if (end == -1 || end >= len) end = len - 1;
    if (start >= len || end < start) return -1;
    for (int i = start; i <= end; ++i)
        if (text[i] == c) return i;
    return -1;
}

int MyString::FindFirstNotOf(char c, int start, int end) const {
    int len = Length();
    if (start < 0) start = 0;
    if (end == -1 || end >= len) end = len - 1;
    if (start >= len || end < start) return -1;
    for (int i = start; i <= end; ++i)
        if (text[i] != c) return i;
    return -1;
}

int MyString::Find(const MyString& s, int start, int end) const {
    int len = Length(), n = s.Length();
    if (n == 0) return -1;
    if (start < 0) start = 0;
    if (end == -1 || end >= len) end = len - 1;
    if (start >= len || end < start) return -1;
    // end limits where a match may begin, not where it finishes: "bc" in "abcabc" with start 2 and
    // end 4 is found at 4, though it runs to 5.
    for (int p = start; p <= end && p + n <= len; ++p)
        if (memcmp(text + p, s.text, n) == 0) return p;
    return -1;
}

int MyString::ReverseFind(char c) const {
    for (int i = Length() - 1; i >= 0; --i)
        if (text[i] == c) return i;
    return -1;
}

// Gives the position after the next newline: 3 for "ab\ncd" from 0. When the newline is the last
// character, the result equals Length().
int MyString::NextLine(int pos) const {
    int i = GetEndOfLine(pos);
    return i < 0 ? -1 : i + 1;
}

void MyString::ToUpper() {
    // The cast matters because toupper is undefined for negative char values other than EOF.
    for (char* p = text; p && *p; ++p)
        *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
}

void MyString::ToLower() {
    for (char* p = text; p && *p; ++p)
        *p = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
}

int MyString::Replace(char from, char to) {
    int n = 0;
    for (char* p = text; p && *p; ++p)
        if (*p == from) {
            *p = to;
            ++n;
        }
    return n;
}

MyString MyString::Mid(int pos, int count) const {
    MyString out;
    int len = Length();
    if (pos < 0) pos = 0;
    if (pos >= len) return out;
    int rest = len - pos;
    // A negative count means up to the end, and a larger one is cut: Mid(2, 10) of "abcd" is "cd".
    if (count < 0 || count > rest) count = rest;
    if (count == 0) return out;
    char* buf = new char[count + 1];
    memcpy(buf, text + pos, count);
    buf[count] = 0;
    out.text = buf;
    return out;
}

// A count above the length gives the empty text here, whereas Left returns the whole text.
MyString MyString::Right(int count) const {
    int len = Length();
    if (count > len || count <= 0) return MyString();
    return Mid(len - count, count);
}

// Hex digits must be lower case after "0x". out is written only on success.
bool MyString::IsDecimal(int* out) const {
    if (!text) return false;
    if (text[0] == '0' && text[1] == 'x') {
        for (const char* p = text + 2; *p; ++p)
            if (!isdigit(static_cast<unsigned char>(*p)) && !(*p >= 'a' && *p <= 'f')) return false;
    } else {
        for (const char* p = text; *p; ++p)
            if (!isdigit(static_cast<unsigned char>(*p)) && *p != '-') return false;
    }
    if (out) *out = ToDecimal();
    return true;
}

int MyString::ToDecimal() const {
    if (!text) return 0;
    // Unsigned arithmetic: an over-long number wraps instead of overflowing.
    unsigned int value = 0;
    if (text[0] == '0' && text[1] == 'x') {
        for (const char* p = text + 2; *p; ++p) {
            unsigned int d = 0;
            if (*p >= '0' && *p <= '9') d = *p - '0';
            if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
            // "0x1f" gives 1 * 16 + 15 = 31.
            value = value * 16u + d;
        }
        return static_cast<int>(value);
    }
    for (const char* p = text; *p; ++p) {
        if (*p == '-') continue;
        value = value * 10u + static_cast<unsigned int>(*p - '0');
    }
    // Only a leading minus negates; the loop skips the sign wherever it stands.
    if (text[0] == '-') value = 0u - value;
    return static_cast<int>(value);
}

bool MyString::IsFloat(float* out) const {
    if (!text) return false;
    for (const char* p = text; *p; ++p) {
        // An 'f' is accepted only as the last character, and exponents are refused.
        bool ok = isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.' ||
                  (*p == 'f' && p[1] == 0);
        if (!ok) return false;
    }
    if (out) *out = ToFloat();
    return true;
}

float MyString::ToFloat() const {
    if (!text) return 0.0f;
    float sum = 0.0f, scale = 1.0f;
    bool afterPoint = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (*p == '-' || *p == 'f') continue;
        // Digits are gathered as if there were no point, while scale counts the decimals: "-1.5f"
        // gives sum 15 and scale 0.1, then -1.5.
        sum = sum * 10.0f + static_cast<float>(*p - '0');
        if (afterPoint) scale *= 0.1f;
    }
    float v = sum * scale;
    return text[0] == '-' ? -v : v;
}

bool MyString::IsBool() const {
    MyString low(*this);
    low.ToLower();
    return low.Compare("true") == 0 || low.Compare("false") == 0;
}

// Any text other than "true" gives false, so IsBool is needed to tell "false" from other words.
bool MyString::ToBool() const { return text && strcasecmp(text, "true") == 0; }

bool MyString::Extract(float& value, int pos) const {
    // pos may equal the length; sscanf then finds nothing and the result is false. On failure
    // value keeps its old content.
    if (!text || pos < 0 || pos > Length()) return false;
    return sscanf(text + pos, "%f", &value) == 1;
}

bool MyString::Extract(int& value, int pos) const {
    if (!text || pos < 0 || pos > Length()) return false;
    return sscanf(text + pos, "%d", &value) == 1;
}

// The cursor points into this string's own buffer, so the text must not be changed between calls.
// For "a  bc" the calls give "a", then "bc", then false.
bool MyString::GetParameter(MyString& out, char*& cursor) const {
    if (!cursor) {
        if (!text) {
            out.Reset();
            return false;
        }
        cursor = text;
    }
    while (*cursor == ' ') ++cursor;
    if (*cursor == 0) {
        out.Reset();
        cursor = nullptr;
        return false;
    }
    char word[1024];
    int n = 0;
    // A word longer than 1023 characters is split, and its rest comes back as the next parameter.
    while (cursor[n] && cursor[n] != ' ' && n < 1023) {
        word[n] = cursor[n];
        ++n;
    }
    word[n] = 0;
    cursor += n;
    out.Set(word);
    return true;
}

int MyString::NbParams() const {
    MyString copy(*this), param;
    char* cursor = nullptr;
    int n = 0;
    if (!copy.text) return 0;
    while (copy.GetParameter(param, cursor)) ++n;
    return n;
}

namespace {

// Going through c_str() turns a null text into "", so empty texts sort first.
int CompareTexts(const void* a, const void* b) {
    return strcmp(static_cast<const MyString*>(a)->c_str(),
                  static_cast<const MyString*>(b)->c_str());
}

}  // namespace

bool SortMyStrings(int count, void* items, int size) {
    if (count == 0 || items == nullptr) return false;
    // Only whole MyString elements can be sorted: the swap moves their text pointers.
    if (count > 0 && size == static_cast<int>(sizeof(MyString)))
        qsort(items, count, sizeof(MyString), CompareTexts);
    return true;
}
