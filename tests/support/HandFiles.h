#pragma once

// Files of outside formats written from the formats' published rules (PNG chunks and
// scanlines, gzip and zlib streams through zlib, base64), independently of the loaders
// under test.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline void putBigEndian32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

// One chunk: length, type, data, CRC-32 of type and data.
inline std::string pngChunk(const char type[4], const std::string& data) {
    std::string out;
    putBigEndian32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    putBigEndian32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                    uInt(body.size()))));
    return out;
}

// zlib's deflate of the bytes: windowBits 15 gives a zlib stream, 31 a gzip one.
inline std::string deflateBytes(const std::string& in, int windowBits = 15) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, uLong(in.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline std::string base64(const std::string& in) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, in.size() - i);
        uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(in[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= n ? digits[(v >> (18 - 6 * k)) & 63] : '=');
    }
    return out;
}

// A PNG image description: colour type 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA.
struct PngSpec {
    uint32_t width;
    uint32_t height;
    int depth;   // bits per sample: 1, 2, 4, 8 or 16
    int colour;  // colour type
    bool interlaced = false;
};

inline int pngChannels(int colour) {
    switch (colour) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

// The filtered scanlines (filter type 0 on every row): rows of samples packed big-endian,
// depths below 8 packed from the high bits of each byte. Interlaced images are laid out as
// the seven Adam7 passes, each pass's rows in turn; an empty pass has no rows.
inline std::string pngScanlines(const PngSpec& s, const std::vector<uint16_t>& samples) {
    struct Pass {
        uint32_t x0, y0, dx, dy;
    };
    const std::vector<Pass> passes =
        s.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                     : std::vector<Pass>{{0, 0, 1, 1}};
    const int channels = pngChannels(s.colour);
    std::string out;
    for (const Pass& p : passes) {
        if (p.x0 >= s.width || p.y0 >= s.height) continue;
        for (uint32_t y = p.y0; y < s.height; y += p.dy) {
            out.push_back(0);  // filter: none
            uint32_t acc = 0;
            int bits = 0;
            for (uint32_t x = p.x0; x < s.width; x += p.dx) {
                for (int c = 0; c < channels; ++c) {
                    const uint16_t v = samples[(std::size_t(y) * s.width + x) * channels + c];
                    if (s.depth == 16) {
                        out.push_back(static_cast<char>(v >> 8));
                        out.push_back(static_cast<char>(v & 0xff));
                    } else if (s.depth == 8) {
                        out.push_back(static_cast<char>(v));
                    } else {
                        acc = acc << s.depth | v;
                        bits += s.depth;
                        if (bits == 8) {
                            out.push_back(static_cast<char>(acc));
                            acc = 0;
                            bits = 0;
                        }
                    }
                }
            }
            if (bits > 0) out.push_back(static_cast<char>(acc << (8 - bits)));
        }
    }
    return out;
}

// A whole PNG file: signature, IHDR, the given chunks (PLTE, tRNS, gAMA...), one IDAT with the
// zlib stream of the scanlines, IEND.
inline std::string pngFile(const PngSpec& s, const std::vector<uint16_t>& samples,
                           const std::string& chunksBeforeData = "") {
    std::string ihdr;
    putBigEndian32(ihdr, s.width);
    putBigEndian32(ihdr, s.height);
    ihdr.push_back(static_cast<char>(s.depth));
    ihdr.push_back(static_cast<char>(s.colour));
    ihdr.push_back(0);  // deflate
    ihdr.push_back(0);  // adaptive filtering
    ihdr.push_back(s.interlaced ? 1 : 0);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + chunksBeforeData +
           pngChunk("IDAT", deflateBytes(pngScanlines(s, samples))) + pngChunk("IEND", "");
}

// gAMA holds the gamma times 100000.
inline std::string pngGamma(uint32_t gammaTimes100000) {
    std::string data;
    putBigEndian32(data, gammaTimes100000);
    return pngChunk("gAMA", data);
}

}  // namespace testsupport
