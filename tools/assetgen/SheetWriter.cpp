/*
 * Lays sprite frames out on a sheet and writes the matching property list as text. packFrames
 * turns frame sizes into positions; sheetPlist turns those positions into XML and passes names
 * through xmlEscape. Placing goes by height, yet out[i] still belongs to frames[i]. Check the
 * result of packFrames before using out, since a failed run leaves it partly filled.
 */
#include "tools/assetgen/SheetWriter.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

bool packFrames(const std::vector<Entry>& frames, int width, int height, int padding,
                std::vector<PackedFrame>& out) {
    out.assign(frames.size(), PackedFrame{});
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights keep their input order, so the layout depends on the input alone.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames[a].height > frames[b].height; });
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        const Entry& f = frames[i];
        // With width 100, padding 2 and frames 40 wide, x goes 2, 44, 86; the third would need
        // 128, so it opens a new shelf.
        if (x + f.width + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        // A frame still too wide after the wrap fits on no shelf.
        if (x + f.width + padding > width || y + f.height + padding > height) return false;
        out[i] = PackedFrame{f.name, x, y, f.width, f.height};
        x += f.width + padding;
        shelf = std::max(shelf, f.height);
    }
    return true;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string sheetPlist(const std::vector<PackedFrame>& frames, const std::string& textureFile,
                       int width, int height) {
    auto size = [](int w, int h) {
        return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
    };
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>frames</key>\n<dict>\n";
    for (const PackedFrame& f : frames) {
        s += "<key>" + xmlEscape(f.name) + "</key><dict>";
        // A 40 by 30 frame at 2,2 gives {{2,2},{40,30}}.
        s += "<key>frame</key><string>{" + size(f.x, f.y) + "," + size(f.w, f.h) + "}</string>";
        s += "<key>offset</key><string>{0,0}</string>";
        s += "<key>rotated</key><false/>";
        // packFrames neither trims nor turns a frame, so the source size equals the packed size.
        s += "<key>sourceColorRect</key><string>{{0,0}," + size(f.w, f.h) + "}</string>";
        s += "<key>sourceSize</key><string>" + size(f.w, f.h) + "</string></dict>\n";
    }
    s += "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>2</integer>";
    s += "<key>textureFileName</key><string>" + xmlEscape(textureFile) + "</string>";
    s += "<key>size</key><string>" + size(width, height) + "</string></dict>\n</dict>\n</plist>\n";
    return s;
}

}  // namespace assetgen
