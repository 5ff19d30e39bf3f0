/*
 * Decodes UTF-8 in one forward pass: the lead byte fixes the length and the first bits, and each
 * continuation byte adds six more.
 */
#include "platform/label/Utf8.h"

namespace eng {

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    decodeUtf8(text, out);
    return out;
}

void decodeUtf8(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    // The byte count is an upper bound on the code points, so the loop does not reallocate.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra;
        uint32_t cp;
        // Smallest value that needs this length; a lower result is an overlong form, such as C0 80
        // for 0.
        uint32_t min;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            ++i;  // a continuation byte or an invalid lead byte
            continue;
        }
        // The last continuation byte sits at i + extra, which must be below n.
        if (i + static_cast<std::size_t>(extra) >= n) {  // truncated at the end
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // E2 82 AC goes 2, 130, 8364, which is U+20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

}  // namespace eng
