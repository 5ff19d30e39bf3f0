/*
 * Reads the asset list, one asset per line with the columns kind, name, size and hint split by
 * '|'. loadManifest fetches the text and parseManifest turns it into entries, using parseHint for
 * the last column. Frame and text lines do not become entries of their own but are nested in the
 * sheet or strings entry above them, so line order matters. Parsing stops at the first bad line,
 * and entries read before it stay in the output.
 */
#include "tools/assetgen/Manifest.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

// Also drops '\r', so files with Windows line ends parse the same.
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool parseKind(const std::string& word, Kind& kind) {
    static const std::pair<const char*, Kind> kinds[] = {
        {"picture", Kind::Picture}, {"pvr", Kind::Pvr},
        {"sheet", Kind::Sheet},     {"frame", Kind::Frame},
        {"font", Kind::Font},       {"sound", Kind::Sound},
        {"music", Kind::Music},     {"particles", Kind::Particles},
        {"strings", Kind::Strings}, {"text", Kind::Text}};
    for (const auto& k : kinds) {
        if (word == k.first) {
            kind = k.second;
            return true;
        }
    }
    return false;
}

// Takes "128x64" with both sides from 1 to 8192. The first number must end exactly at the 'x', so
// "128 x64" fails. w and h are set only on success.
bool parseSize(const std::string& s, int& w, int& h) {
    std::size_t x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    long a = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x) return false;
    // For "64x" nothing is converted: b is 0 and end is at the terminator, so the range check
    // below is what rejects it.
    long b = std::strtol(s.c_str() + x + 1, &end, 10);
    if (*end != '\0') return false;
    if (a <= 0 || b <= 0 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// "0.25s" or "28": a positive number, with an optional "s" for seconds.
bool parseNumber(const std::string& s, float& v) {
    char* end = nullptr;
    v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return false;
    if (*end == 's') ++end;
    // Anything after the number and its "s" fails. The comparison also turns away NaN.
    return *end == '\0' && v > 0;
}

}  // namespace

bool Hint::has(const std::string& flag) const {
    for (const auto& f : flags)
        if (f == flag) return true;
    return false;
}

std::string Hint::get(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

// Falls back when the key is missing or its value does not begin with a number. Trailing text is
// ignored: "3px" gives 3.
float Hint::number(const std::string& key, float fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : v;
}

unsigned Hint::color(std::size_t index, unsigned fallback) const {
    return index < colors.size() ? colors[index] : fallback;
}

// Splits on blanks, so a parameter value cannot contain any. For example, button #ff0000 "Play
// now" outline=2 big gives shape "button", colour 0xff0000, text "Play now", parameter outline and
// flag "big".
Hint parseHint(const std::string& text) {
    Hint hint;
    std::size_t i = 0;
    bool first = true;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        if (text[i] == '"') {
            std::size_t close = text.find('"', i + 1);
            // An unclosed quote runs to the end of the text. A later quoted part replaces an
            // earlier one.
            if (close == std::string::npos) close = text.size();
            hint.text = text.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        std::size_t e = i;
        while (e < text.size() && text[e] != ' ' && text[e] != '\t') ++e;
        std::string word = text.substr(i, e - i);
        i = e;
        std::size_t eq = word.find('=');
        // Only '#' plus six more characters counts as a colour; "#fff" falls through to the tests
        // below.
        if (word.size() == 7 && word[0] == '#') {
            hint.colors.push_back(
                static_cast<unsigned>(std::strtoul(word.c_str() + 1, nullptr, 16)));
        } else if (eq != std::string::npos) {
            // Splits at the first '=', so the value may contain more of them. A repeated key keeps
            // its last value.
            hint.params[word.substr(0, eq)] = word.substr(eq + 1);
        } else if (first) {
            hint.shape = word;
        } else {
            hint.flags.push_back(word);
        }
        // Only the very first word can be the shape. After a leading colour or parameter the shape
        // stays empty and bare words become flags; a leading quoted part does not count as a word.
        first = false;
    }
    return hint;
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Picture:
            return "picture";
        case Kind::Pvr:
            return "pvr";
        case Kind::Sheet:
            return "sheet";
        case Kind::Frame:
            return "frame";
        case Kind::Font:
            return "font";
        case Kind::Sound:
            return "sound";
        case Kind::Music:
            return "music";
        case Kind::Particles:
            return "particles";
        case Kind::Strings:
            return "strings";
        case Kind::Text:
            return "text";
    }
    return "?";
}

bool parseManifest(const std::string& text, Manifest& out, std::string& error) {
    out.entries.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Asset names and frame names must be unique in the whole manifest, text keys only within
    // their strings file.
    std::set<std::string> names, frameNames, textKeys;
    // Returns false so that callers can report and leave in one statement.
    auto fail = [&](const std::string& why) {
        error = "manifest line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::size_t start = 0;
        // Only the first three bars split columns. Later ones stay in the hint, where the loading
        // picture uses '|' to separate lines of text.
        for (int c = 0; c < 3; ++c) {
            std::size_t bar = line.find('|', start);
            if (bar == std::string::npos) return fail("expected 4 columns split by '|'");
            cols.push_back(trim(line.substr(start, bar - start)));
            start = bar + 1;
        }
        cols.push_back(trim(line.substr(start)));

        Entry e;
        e.line = lineNo;
        if (!parseKind(cols[0], e.kind)) return fail("unknown kind '" + cols[0] + "'");
        e.name = cols[1];
        if (e.name.empty()) return fail("empty name");
        // The size column holds a number for fonts and audio, "-" for strings and texts, and WxH
        // for the rest.
        switch (e.kind) {
            case Kind::Font:
            case Kind::Sound:
            case Kind::Music:
                if (!parseNumber(cols[2], e.number)) return fail("bad size '" + cols[2] + "'");
                break;
            case Kind::Strings:
            case Kind::Text:
                if (cols[2] != "-") return fail("bad size '" + cols[2] + "' (want -)");
                break;
            default:
                if (!parseSize(cols[2], e.width, e.height))
                    return fail("bad size '" + cols[2] + "' (want WxH)");
        }
        e.hint = parseHint(cols[3]);
        if (e.kind == Kind::Text) {
            // Only the latest top-level entry can take texts, so any other asset line in between
            // closes the group. Frames follow the same rule with sheets.
            if (out.entries.empty() || out.entries.back().kind != Kind::Strings)
                return fail("text outside a strings file");
            if (!textKeys.insert(e.name).second) return fail("text listed twice: " + e.name);
            out.entries.back().frames.push_back(e);
            continue;
        }
        if (e.kind == Kind::Strings) textKeys.clear();
        if (e.kind == Kind::Frame) {
            if (out.entries.empty() || out.entries.back().kind != Kind::Sheet)
                return fail("frame outside a sheet");
            if (!frameNames.insert(e.name).second) return fail("frame listed twice: " + e.name);
            out.entries.back().frames.push_back(e);
            continue;
        }
        // Names serve as paths below the output folder. Any ".." is refused, even inside a file
        // name such as "a..b.png". Frames and texts never get here, as their names are not paths.
        if (e.name.find("..") != std::string::npos || e.name[0] == '/')
            return fail("name must stay below the asset root");
        if (!names.insert(e.name).second) return fail("asset listed twice: " + e.name);
        out.entries.push_back(e);
    }
    return true;
}

// An empty file is no error: it gives a manifest without entries.
bool loadManifest(const std::string& path, Manifest& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parseManifest(ss.str(), out, error);
}

}  // namespace assetgen
