/*
 * Keeps typed key-value settings in memory and saves them as one checksummed binary file. The
 * first access loads the store through ensureLoaded and loadLocked; getters and setters then work
 * on entries_ alone, and changes reach the file only through flush, which encodes everything and
 * swaps the new file in by rename. A store that cannot be read or decoded is moved aside and
 * replaced by an empty one. Public instance methods take mutex_, which is not recursive, so the
 * private helpers expect it held and must not call back into the public ones. A memory buffer can
 * stand in for the file.
 */
#include "platform/storage/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/files/FileUtils.h"

namespace eng {

// File layout, all integers little-endian:
//   "KVS" 0x01 | u32 entry count | u64 payload length | payload | u64 FNV-1a of all before
// Payload entry: u8 type | u32 key length | key | value
//   bool: u8 0/1; integer: u32; float: u32 bits; double: u64 bits; string: u32 length | bytes
namespace {

const unsigned char kMagic[4] = {'K', 'V', 'S', 0x01};
// 4 bytes of magic, 4 of entry count and 8 of payload length. With the 8-byte checksum, an empty
// store takes 24 bytes.
const std::size_t kHeaderSize = 16;
const std::size_t kTrailerSize = 8;

// 64-bit FNV-1a: xor first, then multiply, wrapping modulo 2^64. encode and decode must agree on
// it, or existing stores would be read as damaged.
std::uint64_t fnv1a(const unsigned char* p, std::size_t n) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Lowest byte first: 0x01020304 in 4 bytes gives 04 03 02 01. Higher bytes of v beyond the given
// width are dropped.
void putLE(std::vector<unsigned char>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint64_t getLE(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    // Widened before the shift, since a byte promotes only to int and shifts of 32 and more would
    // be undefined.
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

// A bounds-checked reader over the payload.
struct Reader {
    const unsigned char* p;
    std::size_t left;
    bool take(std::size_t n, const unsigned char*& at) {
        // Compared with what is left before p moves, so a huge length read from the file cannot
        // carry the pointer past the end.
        if (n > left) return false;
        at = p;
        p += n;
        left -= n;
        return true;
    }
    bool number(int bytes, std::uint64_t& v) {
        const unsigned char* at;
        if (!take(static_cast<std::size_t>(bytes), at)) return false;
        v = getLE(at, bytes);
        return true;
    }
    // A failure after the length was read leaves the reader past that length; decode gives up at
    // the first failure, so nothing is rewound.
    bool text(std::string& s) {
        std::uint64_t n;
        const unsigned char* at;
        if (!number(4, n) || !take(static_cast<std::size_t>(n), at)) return false;
        s.assign(reinterpret_cast<const char*>(at), static_cast<std::size_t>(n));
        return true;
    }
};

// Bytes per write call; `written` is told the bytes written so far after each.
constexpr std::size_t kWriteBlock = 64 * 1024;

// Loops because write may take fewer bytes than asked or be interrupted by a signal. If each call
// takes its full block, 150000 bytes report 65536, 131072 and 150000.
template <typename Written>
bool writeAll(int fd, const unsigned char* p, std::size_t n, Written written) {
    std::size_t done = 0;
    while (done < n) {
        const std::size_t block = n - done < kWriteBlock ? n - done : kWriteBlock;
        ssize_t w = ::write(fd, p + done, block);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(w);
        written(done);
    }
    return true;
}

// "saves/a.kvs" gives "saves", "/a.kvs" gives "/", and a bare "a.kvs" gives "." so that flush can
// open the folder to sync it.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Copies the bytes rather than casting a pointer, which would break the aliasing rules. B cannot
// be deduced from the argument, so callers name both types.
template <typename T, typename B>
B bitsOf(T v) {
    static_assert(sizeof(T) == sizeof(B), "size");
    B b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The reverse of bitsOf. Callers first narrow the 64-bit field to the width of T, since sizeof v
// bytes are read from b.
template <typename T, typename B>
T fromBits(B b) {
    T v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

}  // namespace

// A function-local static: built on the first call, once even if several threads arrive together.
UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::vector<unsigned char> UserDefault::encode(const Entries& entries) {
    std::size_t size = kHeaderSize + kTrailerSize;
    // 8 covers the largest fixed value and also the 4-byte length of a string. A bool under the
    // key "on" is counted as 15 bytes but takes 8.
    for (const auto& [key, value] : entries) size += 1 + 4 + key.size() + 8 + value.text.size();
    std::vector<unsigned char> out;
    out.reserve(size);  // at most this: one allocation for the whole file
    out.assign(kMagic, kMagic + 4);
    putLE(out, entries.size(), 4);
    putLE(out, 0, 8);  // payload length, patched below
    for (const auto& [key, value] : entries) {
        out.push_back(static_cast<unsigned char>(value.type));
        putLE(out, key.size(), 4);
        out.insert(out.end(), key.begin(), key.end());
        switch (value.type) {
            case Type::Bool:
                out.push_back(value.bits ? 1 : 0);
                break;
            case Type::Integer:
            case Type::Float:
                putLE(out, value.bits, 4);
                break;
            case Type::Double:
                putLE(out, value.bits, 8);
                break;
            case Type::String:
                putLE(out, value.text.size(), 4);
                out.insert(out.end(), value.text.begin(), value.text.end());
                break;
        }
    }
    std::uint64_t payload = out.size() - kHeaderSize;
    // The length is known only now; it goes into bytes 8 to 15, after magic and count. This must
    // come before the checksum, which covers the header as well.
    for (int i = 0; i < 8; ++i) out[8 + i] = static_cast<unsigned char>(payload >> (8 * i));
    putLE(out, fnv1a(out.data(), out.size()), 8);
    return out;
}

// Entries are collected in a local map and swapped in at the end, so a failure at any point leaves
// out empty, not half filled.
bool UserDefault::decode(const unsigned char* bytes, std::size_t size, Entries& out) {
    out.clear();
    // From here the fixed offsets below are in range and the subtraction in the length check
    // cannot wrap.
    if (!bytes || size < kHeaderSize + kTrailerSize) return false;
    if (std::memcmp(bytes, kMagic, 4) != 0) return false;
    std::uint64_t count = getLE(bytes + 4, 4);
    std::uint64_t payload = getLE(bytes + 8, 8);
    // Must match exactly: a 32-byte file has to state a payload of 8. Truncated files and files
    // with extra bytes both fail.
    if (payload != size - kHeaderSize - kTrailerSize) return false;
    if (getLE(bytes + size - kTrailerSize, 8) != fnv1a(bytes, size - kTrailerSize)) return false;

    Reader in{bytes + kHeaderSize, static_cast<std::size_t>(payload)};
    Entries entries;
    // A count larger than the payload can hold ends at the first read that runs out of bytes.
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t type;
        std::string key;
        Value value;
        if (!in.number(1, type) || !in.text(key)) return false;
        switch (static_cast<Type>(type)) {
            case Type::Bool:
                // Only 0 and 1 are accepted, the two values encode writes.
                if (!in.number(1, value.bits) || value.bits > 1) return false;
                break;
            case Type::Integer:
            case Type::Float:
                if (!in.number(4, value.bits)) return false;
                break;
            case Type::Double:
                if (!in.number(8, value.bits)) return false;
                break;
            case Type::String:
                if (!in.text(value.text)) return false;
                break;
            default:
                return false;
        }
        value.type = static_cast<Type>(type);
        // emplace refuses a key already present, so a duplicate makes the whole store invalid
        // rather than letting one value win.
        if (!entries.emplace(std::move(key), std::move(value)).second) return false;
    }
    // Bytes left after the last counted entry mean that count and payload disagree.
    if (in.left != 0) return false;
    out.swap(entries);
    return true;
}

// Needs mutex_ held. The flag is set before loading, so a failed load is not tried again on each
// access; the store just starts empty.
void UserDefault::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    if (path_.empty()) path_ = FileUtils::getInstance()->getWritablePath() + "UserDefault.kvs";
    loadLocked();
}

// Reads the store file. It is opened without blocking and read only when it is a regular
// file: a FIFO, a device or a folder at the path must not stop the game.
bool UserDefault::loadLocked() {
    entries_.clear();
    if (inMemory_) {
        if (decode(memory_.data(), memory_.size(), entries_)) return true;
        entries_.clear();
        memory_.clear();  // what a file would be set aside for: the next flush writes anew
        return false;
    }
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A missing file counts as success: no message, and nothing to set aside.
    if (fd < 0 && errno == ENOENT) return true;  // a first start: nothing stored yet
    std::vector<unsigned char> bytes;
    std::string problem;
    if (fd < 0) {
        problem = std::string("unreadable (") + std::strerror(errno) + ")";
    } else {
        struct stat st;
        if (::fstat(fd, &st) != 0)
            problem = std::string("unreadable (") + std::strerror(errno) + ")";
        else if (!S_ISREG(st.st_mode))
            problem = "not a regular file";
        unsigned char buffer[16384];
        // Skipped when fstat failed or the path is not a regular file; the descriptor is still
        // closed after it.
        while (problem.empty()) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) problem = std::string("unreadable (") + std::strerror(errno) + ")";
            // Zero is the end of the file; a negative count has already set the problem that the
            // code after the loop looks at.
            if (n <= 0) break;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        ::close(fd);
    }
    // A file of zero bytes is shorter than header and checksum, so it ends up as "damaged", unlike
    // a missing one.
    if (problem.empty() && decode(bytes.data(), bytes.size(), entries_)) return true;
    if (problem.empty()) problem = "damaged";

    entries_.clear();
    std::string aside, why;
    // Moving the bad store away keeps the next flush from overwriting it. The return value stays
    // false even when the move works.
    if (setAside(aside, why)) {
        std::fprintf(stderr,
                     "UserDefault: %s is %s; set aside as %s, starting with an empty store\n",
                     path_.c_str(), problem.c_str(), aside.c_str());
    } else {
        std::fprintf(stderr,
                     "UserDefault: %s is %s and could not be set aside (%s); starting with an "
                     "empty store\n",
                     path_.c_str(), problem.c_str(), why.c_str());
    }
    return false;
}

// Moves whatever is at the store's path out of the way, keeping it: to "<path>.corrupt"
// (replacing an older one), or when that name is taken by something a rename cannot replace
// (a folder), to the first free "<path>.corrupt.N".
bool UserDefault::setAside(std::string& aside, std::string& why) {
    aside = path_ + ".corrupt";
    if (::rename(path_.c_str(), aside.c_str()) == 0) return true;
    why = std::strerror(errno);
    // These errors mean the target name is in the way, such as a folder where a file should go.
    // Others, such as missing permission, would not be cured by another name.
    if (errno != EISDIR && errno != ENOTDIR && errno != ENOTEMPTY && errno != EEXIST) return false;
    for (int n = 1; n <= 99; ++n) {
        aside = path_ + ".corrupt." + std::to_string(n);
        struct stat st;
        // lstat does not follow links, so a dangling link also counts as a taken name.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (::rename(path_.c_str(), aside.c_str()) == 0) return true;
        why = std::strerror(errno);
        return false;
    }
    return false;
}

// Drops changes not yet flushed, because loadLocked clears entries_ first. True also when no file
// exists yet.
bool UserDefault::reload() {
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_ = true;
    if (path_.empty() && !inMemory_)
        path_ = FileUtils::getInstance()->getWritablePath() + "UserDefault.kvs";
    return loadLocked();
}

// Leaves memory mode and loads the new store at once. Unflushed changes to the previous store are
// lost, so flush before switching if they matter. An empty path selects the default location.
void UserDefault::setStorePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = path;
    inMemory_ = false;
    memory_.clear();
    flushError_.clear();
    loaded_ = true;
    if (path_.empty()) path_ = FileUtils::getInstance()->getWritablePath() + "UserDefault.kvs";
    loadLocked();
}

std::string UserDefault::getStorePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The default path is worked out on first load, so without this an untouched store would
    // return an empty string.
    ensureLoaded();
    return path_;
}

void UserDefault::setFlushHook(FlushHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    flushHook_ = std::move(hook);
}

// The order protects the old store: write the temporary file, sync it, and only then rename it
// over the real one. A failure before the rename leaves the previous file as it was.
bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    std::vector<unsigned char> bytes = encode(entries_);
    if (inMemory_) {
        memory_.swap(bytes);
        return true;
    }
    // Next to the store, so the rename stays within one folder and replaces the old file in a
    // single step.
    std::string temp = path_ + ".tmp";
    // Whatever is left at the temporary name goes first, whatever it is: a file of an
    // interrupted flush, a folder, a FIFO (opening one to write would block) or a link. The
    // new file is created, never opened in place.
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return flushFailed("cannot create " + temp, errno);
    const std::size_t total = bytes.size();
    // Reports are made with mutex_ held, so code run from them must not call this object's locking
    // methods.
    report(FlushStep::TemporaryOpened, 0, total);
    bool ok = writeAll(fd, bytes.data(), total,
                       [&](std::size_t done) { report(FlushStep::Written, done, total); }) &&
              ::fsync(fd) == 0;
    // Saved before close and unlink, which may change errno.
    int error = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return flushFailed("cannot write " + temp, error);
    }
    report(FlushStep::Synced, total, total);
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return flushFailed("cannot replace it", error);
    }
    report(FlushStep::Renamed, total, total);
    // The rename itself must reach the disk too.
    int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened does not turn the flush
    // into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Forgetting the last error lets the same failure be printed again if it returns later.
    flushError_.clear();
    return true;
}

// One line on stderr for a flush that failed, naming the store and why; the same failure
// again says nothing more until a flush has succeeded.
bool UserDefault::flushFailed(const std::string& what, int error) {
    std::string line = what + ": " + std::strerror(error);
    if (line != flushError_) {
        std::fprintf(stderr, "UserDefault: cannot save %s: %s\n", path_.c_str(), line.c_str());
        flushError_ = line;
    }
    return false;
}

// Replaces the store with a copy of these bytes and reads no file. Bytes that do not decode leave
// both the entries and memory_ empty.
void UserDefault::useMemoryFile(const std::vector<unsigned char>& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    inMemory_ = true;
    memory_ = bytes;
    loaded_ = true;
    flushError_.clear();
    loadLocked();
}

// Gives the bytes installed or last flushed; values set since then are not in it.
std::vector<unsigned char> UserDefault::memoryFile() {
    std::lock_guard<std::mutex> lock(mutex_);
    return memory_;
}

// A value stored under another type counts as absent: after setIntegerForKey("vol", 5),
// getFloatForKey("vol", 1.0f) returns 1.0f. The pointer is into entries_, so use it only while
// mutex_ is held.
const UserDefault::Value* UserDefault::find(const std::string& key, Type type) {
    ensureLoaded();
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.type != type) return nullptr;
    return &it->second;
}

// Replaces type and value together, so a key has one type at a time, that of the last set.
void UserDefault::put(const std::string& key, Value value) {
    ensureLoaded();
    entries_[key] = std::move(value);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key, Type::Bool);
    return v ? v->bits != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key, Type::Integer);
    // The low 32 bits are taken back as a signed int: -1 is stored as 0xFFFFFFFF and returns as
    // -1.
    return v ? fromBits<int>(static_cast<std::uint32_t>(v->bits)) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key, Type::Float);
    return v ? fromBits<float>(static_cast<std::uint32_t>(v->bits)) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key, Type::Double);
    return v ? fromBits<double>(v->bits) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key, Type::String);
    // Returns a copy, so the caller's string stays valid after the lock is released and the entry
    // changes.
    return v ? v->text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, Value{Type::Bool, value ? 1u : 0u, {}});
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, Value{Type::Integer, bitsOf<int, std::uint32_t>(value), {}});
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, Value{Type::Float, bitsOf<float, std::uint32_t>(value), {}});
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, Value{Type::Double, bitsOf<double, std::uint64_t>(value), {}});
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Strings live in text and leave bits at 0; the other types do the reverse.
    put(key, Value{Type::String, 0, value});
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    // An unknown key is ignored. The saved file still has the entry until the next flush.
    entries_.erase(key);
}

// Ignores the type, so it can be true for a key whose getter of another type returns the default.
bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return entries_.count(key) != 0;
}

std::size_t UserDefault::size() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return entries_.size();
}

}  // namespace eng
