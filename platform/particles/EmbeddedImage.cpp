/*
 * Turns base64 text into image file bytes, unpacking them when they are gzip or zlib data. The
 * text is decoded first, then the leading bytes decide whether to inflate or to hand the data over
 * as it is. Each step reports failure by returning false with a reason in `why`, and `out` is
 * meaningful only after true.
 */
#include "platform/particles/EmbeddedImage.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {

// The value of a base64 digit, -1 for a character outside the alphabet.
int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Collects four 6-bit digits into 24 bits and writes them as three bytes. Blanks are skipped, and
// only more '=' or blanks may follow the first '='. The number of '=' is not checked, so missing
// padding is accepted.
bool decodeBase64(const std::string& text, std::vector<unsigned char>& out, std::string& why) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int v = digitValue(c);
        if (v < 0 || padded) {
            why = "textureImageData is not base64 text";
            return false;
        }
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<unsigned char>(bits >> 16));
            out.push_back(static_cast<unsigned char>(bits >> 8));
            out.push_back(static_cast<unsigned char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A final group of 2 or 3 digits carries 1 or 2 bytes; a lone digit carries none.
    if (count == 1) {
        why = "textureImageData ends in the middle of a byte";
        return false;
    }
    // Two digits hold 12 bits, of which the low 4 are filler: "TQ==" gives 19 and 16, so bits is
    // 1232 and 1232 >> 4 is 77, 'M'.
    if (count == 2) out.push_back(static_cast<unsigned char>(bits >> 4));
    if (count == 3) {
        // Three digits hold 18 bits with 2 of filler: "TWE=" gives 79236, whose shifts by 10 and 2
        // leave the bytes 77 and 97, "Ma".
        out.push_back(static_cast<unsigned char>(bits >> 10));
        out.push_back(static_cast<unsigned char>(bits >> 2));
    }
    return true;
}

bool isGzip(const std::vector<unsigned char>& b) {
    return b.size() >= 2 && b[0] == 0x1f && b[1] == 0x8b;
}

// RFC 1950: deflate method, a window of at most 32 KiB, and a header check multiple of 31.
bool isZlib(const std::vector<unsigned char>& b) {
    // For example 0x78 0x9c passes: the low nibble is 8, the high one is 7, and 0x789c is 30876 =
    // 31 * 996.
    return b.size() >= 2 && (b[0] & 0x0f) == 8 && (b[0] >> 4) <= 7 &&
           ((b[0] << 8) | b[1]) % 31 == 0;
}

bool inflateAll(const std::vector<unsigned char>& in, std::vector<unsigned char>& out,
                std::string& why) {
    z_stream z{};
    // 15 window bits, +32: the header (gzip or zlib) is detected.
    if (inflateInit2(&z, 15 + 32) != Z_OK) {
        why = "zlib: cannot start inflating";
        return false;
    }
    out.clear();
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int status = Z_OK;
    std::size_t produced = 0;
    while (status == Z_OK) {
        // Grows the buffer when little room is left: 0, 65536, 196608 and so on, capped at
        // kMaxEmbeddedImageBytes. The cap bounds memory however far a small input expands.
        if (out.size() - produced < 16384) {
            if (out.size() >= kMaxEmbeddedImageBytes) {
                inflateEnd(&z);
                why = "textureImageData inflates past " +
                      std::to_string(kMaxEmbeddedImageBytes >> 20) + " MiB";
                return false;
            }
            out.resize(std::min(kMaxEmbeddedImageBytes, out.size() * 2 + 65536));
        }
        // Set again on each pass because resize may have moved the storage.
        z.next_out = out.data() + produced;
        z.avail_out = static_cast<uInt>(out.size() - produced);
        status = inflate(&z, Z_NO_FLUSH);
        produced = out.size() - z.avail_out;
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // the stream stops short
    }
    const char* message = z.msg;
    inflateEnd(&z);
    // Only Z_STREAM_END means the whole stream was read and its checksum matched; input that runs
    // out early ends in Z_BUF_ERROR.
    if (status != Z_STREAM_END) {
        why = std::string("zlib: ") + (message                 ? message
                                       : status == Z_BUF_ERROR ? "stream truncated"
                                                               : "inflate failed");
        return false;
    }
    // Cuts off the unused tail of the buffer.
    out.resize(produced);
    return true;
}

}  // namespace

bool decodeEmbeddedImage(const std::string& text, std::vector<unsigned char>& out,
                         std::string& why) {
    std::vector<unsigned char> packed;
    if (!decodeBase64(text, packed, why)) return false;
    if (packed.empty()) {
        why = "textureImageData is empty";
        return false;
    }
    // Data with neither header is passed on unchanged. A PNG, for instance, starts with 0x89,
    // whose low nibble 9 rules out zlib.
    if (!isGzip(packed) && !isZlib(packed)) {
        out = std::move(packed);
        return true;
    }
    return inflateAll(packed, out, why);
}

}  // namespace eng
