// assetgen: writes the game's pictures, sprite sheets, fonts, sounds, music and language files
// from a manifest.
//
//   assetgen --manifest FILE --out DIR --font TTF [--lame PATH] [--jobs N]
//
// Every asset line becomes one job; the jobs run on a few threads. The exit status is 0 when
// every asset was written.
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/AudioSynth.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/FontBuilder.h"
#include "tools/assetgen/ImageWriter.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/ParticleWriter.h"
#include "tools/assetgen/SheetWriter.h"
#include "tools/assetgen/TextRenderer.h"

// POSIX leaves this declaration to the program. runProgram passes it on so the encoder inherits
// the environment.
extern char** environ;

namespace assetgen {
namespace {

// Filled by parseArgs before the threads start and just read by them afterwards. An empty lame
// means that music is skipped, and jobs = 0 means that run picks the thread count.
struct Options {
    std::string manifest, out, font, lame;
    int jobs = 0;
};

// The search-path folders the game looks in; each exists even when it is still empty.
const char* const kFolders[] = {"graphics", "particle systems", "psys", "fx", "fxtextures", "music",
                                "sounds"};

// Keeps the slash, so the result can be put straight before a file name: "sounds/hit.wav" gives
// "sounds/", and a name without a folder gives "". dirOf followed by fileOf gives the name back.
std::string dirOf(const std::string& name) {
    std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

std::string fileOf(const std::string& name) {
    std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Paints one entry, either a whole picture or a single frame of a sheet. On false, error holds the
// entry's manifest line and the shape that paint didn't know.
bool paintPicture(const Entry& e, TextRenderer& text, Canvas& canvas, std::string& error) {
    Paint p{canvas, e.hint, text};
    if (!paint(p)) {
        error = "line " + std::to_string(e.line) + ": unknown look '" + e.hint.shape + "'";
        return false;
    }
    // Flips come after painting, so they turn the finished picture, lettering included. The
    // presence of the word in the hint is enough.
    if (e.hint.has("mirror")) canvas.flipHorizontally();
    if (e.hint.has("flipv")) canvas.flipVertically();
    return true;
}

// Runs a program without a shell and blocks the calling worker until it ends. Spaces in the
// arguments need no quoting. posix_spawn doesn't search PATH, so args[0] has to be a real path to
// the program.
bool runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which outlive the call. The list must end with a
    // null pointer.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waits for this one child. Waiting for just any child could collect an encoder that another
    // worker has started.
    if (waitpid(pid, &status, 0) != pid) return false;
    // An exit code counts only after a normal exit; a program ended by a signal is a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A language file: a property list whose dictionary maps each text's key to its text.
std::string stringsPlist(const Entry& e) {
    // Works in a single pass, so the ampersand of an entity just written isn't escaped again.
    // Other bytes, UTF-8 ones included, pass through unchanged.
    auto escaped = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else
                out += c;
        }
        return out;
    };
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // For a language file the entry's frames hold its texts: the name is the key and the hint's
    // text is the value.
    for (const Entry& text : e.frames)
        out += "  <key>" + escaped(text.name) + "</key>\n  <string>" + escaped(text.hint.text) +
               "</string>\n";
    return out + "</dict>\n</plist>\n";
}

// Particle pictures are shared by several particle files: each is written once.
std::mutex gTextureMutex;
// Full output paths claimed so far in this run. Hold gTextureMutex to touch it.
std::vector<std::string> gTexturesWritten;

// Returns true to one caller per path, and that caller then has to write the picture. Looking up
// and adding happen under one lock; with two, two workers could both find the path missing. Paths
// are compared letter by letter, so they have to be built the same way.
bool firstWriter(const std::string& path) {
    std::lock_guard<std::mutex> lock(gTextureMutex);
    for (const std::string& p : gTexturesWritten)
        if (p == path) return false;
    gTexturesWritten.push_back(path);
    return true;
}

// Makes one asset and returns true when it is done or skipped on purpose; on false, error says
// why. Several workers run it at once, so text must belong to the calling thread, and the list
// behind firstWriter is reached through its lock.
bool build(const Entry& e, const Options& o, TextRenderer& text, std::string& error) {
    const std::string path = o.out + "/" + e.name;
    switch (e.kind) {
        case Kind::Picture:
        case Kind::Pvr: {
            Canvas canvas(e.width, e.height);
            if (!paintPicture(e, text, canvas, error)) return false;
            bool ok = e.kind == Kind::Pvr ? writePvr(path, canvas) : writePng(path, canvas);
            if (!ok) error = "cannot write " + path;
            return ok;
        }
        case Kind::Sheet: {
            std::vector<PackedFrame> packed;
            if (!packFrames(e.frames, e.width, e.height, 2, packed)) {
                error = "line " + std::to_string(e.line) + ": frames do not fit on " + e.name;
                return false;
            }
            Canvas sheet(e.width, e.height);
            // packed[i] is taken as the place of frames[i]. Each frame gets a canvas of its own,
            // so a mirror or flip turns that frame and not the sheet.
            for (size_t i = 0; i < e.frames.size(); ++i) {
                Canvas frame(e.frames[i].width, e.frames[i].height);
                if (!paintPicture(e.frames[i], text, frame, error)) return false;
                sheet.paste(frame, packed[i].x, packed[i].y);
            }
            // Drops the folder and the last extension: "graphics/ship.plist" gives "ship". The
            // list then names "ship.png" without a folder, while the picture is written beside it.
            std::string stem = fileOf(e.name).substr(0, fileOf(e.name).find_last_of('.'));
            std::string texture = stem + ".png";
            if (!writePng(o.out + "/" + dirOf(e.name) + texture, sheet) ||
                !writeFile(path, sheetPlist(packed, texture, e.width, e.height))) {
                error = "cannot write " + path;
                return false;
            }
            return true;
        }
        case Kind::Font:
            return buildFont(e, text, o.out, error);
        case Kind::Sound:
            if (!writeFile(path, wavBytes(synthesizeSound(e, kSoundRate), kSoundRate))) {
                error = "cannot write " + path;
                return false;
            }
            return true;
        case Kind::Music: {
            // Without an encoder the job warns and counts as done, so the exit status can still be
            // 0.
            if (o.lame.empty()) {
                std::fprintf(stderr, "assetgen: warning: no MP3 encoder, %s skipped\n",
                             e.name.c_str());
                return true;
            }
            // "music/boss.mp3" uses "music/.boss.mp3.wav". The asset's whole name is in it, so
            // music jobs running side by side don't share a temporary file.
            std::string wav = o.out + "/" + dirOf(e.name) + "." + fileOf(e.name) + ".wav";
            if (!writeFile(wav, wavBytes(synthesizeMusic(e, kMusicRate), kMusicRate))) {
                error = "cannot write " + wav;
                return false;
            }
            bool ok = runProgram({o.lame, "--quiet", "--noreplaygain", "-b", "96", wav, path});
            // Comes before the result is checked, so the large WAV goes away after a failed
            // encoding too.
            std::remove(wav.c_str());
            if (!ok) error = "MP3 encoding failed for " + e.name;
            return ok;
        }
        case Kind::Particles: {
            std::string texture = o.out + "/" + dirOf(e.name) + particleTextureName(e);
            if (firstWriter(texture)) {
                // A copy, because the shared picture has a fixed look while particlePlist below
                // still needs the entry's own hint. The picture takes its size from whichever
                // entry claims it first.
                Entry tex = e;
                tex.hint = parseHint("glow #ffffff power=1.6");
                Canvas canvas(e.width, e.height);
                if (!paintPicture(tex, text, canvas, error)) return false;
                if (!writePng(texture, canvas)) {
                    error = "cannot write " + texture;
                    return false;
                }
            }
            if (!writeFile(path, particlePlist(e))) {
                error = "cannot write " + path;
                return false;
            }
            return true;
        }
        case Kind::Strings:
            if (!writeFile(path, stringsPlist(e))) {
                error = "cannot write " + path;
                return false;
            }
            return true;
        // These lines belong inside a sheet or a language file and are no jobs of their own, so
        // they fall through to the error.
        case Kind::Frame:
        case Kind::Text:
            break;
    }
    error = "unexpected line kind";
    return false;
}

bool parseArgs(int argc, char** argv, Options& o) {
    // Reads the options in pairs, so a last word without a value is not looked at. An unknown
    // option ends in the usage text, and a repeated one takes its later value. A --jobs value that
    // isn't a number becomes 0, the automatic count.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--manifest")
            o.manifest = v;
        else if (k == "--out")
            o.out = v;
        else if (k == "--font")
            o.font = v;
        else if (k == "--lame")
            o.lame = v;
        else if (k == "--jobs")
            o.jobs = std::atoi(v.c_str());
        else
            return false;
    }
    return !o.manifest.empty() && !o.out.empty() && !o.font.empty();
}

// Returns 2 for wrong arguments, 1 for a failed manifest, font or asset, and 0 otherwise.
int run(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: assetgen --manifest FILE --out DIR --font TTF [--lame PATH] [--jobs N]\n");
        return 2;
    }
    Manifest m;
    std::string error;
    if (!loadManifest(o.manifest, m, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    // Done before the threads start, so the jobs find their folders in place. It also makes the
    // output folder itself.
    for (const char* f : kFolders) std::filesystem::create_directories(o.out + "/" + f);
    // Opens the font once just to test it, so a wrong path gives one message here and not a
    // failure in each worker.
    if (!TextRenderer(o.font).ok()) {
        std::fprintf(stderr, "assetgen: cannot open font %s\n", o.font.c_str());
        return 1;
    }

    // The sheets take longest; they go first so that the other jobs fill in around them.
    std::vector<const Entry*> jobs;
    // The jobs point into m.entries, so the manifest must not change until the threads are joined.
    // The two tests are exact opposites: each entry lands in the list once, and manifest order is
    // kept within both groups.
    for (const Entry& e : m.entries)
        if (e.kind == Kind::Sheet || e.kind == Kind::Music) jobs.push_back(&e);
    for (const Entry& e : m.entries)
        if (e.kind != Kind::Sheet && e.kind != Kind::Music) jobs.push_back(&e);

    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;
    auto worker = [&] {
        // One renderer per thread, since a face must not be shared between threads.
        TextRenderer text(o.font);
        // next++ is atomic, so no two workers get the same index. With 3 jobs and 2 workers,
        // indexes 0 to 2 are built, and 3 and 4 end the two loops.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            std::string err;
            if (!build(*jobs[i], o, text, err)) {
                std::lock_guard<std::mutex> lock(logMutex);
                std::fprintf(stderr, "assetgen: %s: %s\n", jobs[i]->name.c_str(), err.c_str());
                ++failures;
            }
        }
    };
    // hardware_concurrency may return 0, which becomes 1 here; 16 cores give 8 threads. A count
    // given with --jobs is used as it is, without the limit of 8.
    int n = o.jobs > 0
                ? o.jobs
                : static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i) threads.emplace_back(worker);
    // The workers use jobs, o and the counters by reference, so they have to end before failures
    // is read and before run returns.
    for (std::thread& t : threads) t.join();
    if (failures) return 1;
    std::printf("assetgen: %zu assets written to %s\n", jobs.size(), o.out.c_str());
    return 0;
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) { return assetgen::run(argc, argv); }
