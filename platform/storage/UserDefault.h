#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// The persistent key-value store: typed entries kept in memory and written to one file
// in the writable folder by flush(). The file is replaced atomically (temporary file,
// fsync, rename, fsync of the folder), so a crash leaves the old or the new store.
// A file that does not decode, or anything at the path that is not a regular file, is
// renamed aside (".corrupt") with one line on stderr and the store starts empty. A flush
// that fails says so once on stderr, naming the store.
class UserDefault {
  public:
    enum class Type : std::uint8_t { Bool = 1, Integer = 2, Float = 3, Double = 4, String = 5 };
    struct Value {
        Type type = Type::Integer;
        std::uint64_t bits = 0;  // bool, int (as uint32), float and double bit patterns
        std::string text;        // strings, any bytes
        bool operator==(const Value& o) const {
            return type == o.type && bits == o.bits && text == o.text;
        }
    };
    using Entries = std::map<std::string, Value>;

    static UserDefault* getInstance();

    // A key that is missing or holds another type gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key);
    std::size_t size();

    // Writes every entry to the file now. False when the file could not be replaced
    // (the old one then stays as it was).
    bool flush();

    // The store file; by default "UserDefault.kvs" in the writable folder. Setting it
    // drops the entries in memory and loads that file, as a restart would.
    void setStorePath(const std::string& path);
    std::string getStorePath();
    // Drops the entries in memory and loads the file again (a simulated restart).
    // False when the file was there but had to be set aside.
    bool reload();

    // Keeps the store's file in memory, starting from these bytes, instead of on disk:
    // loading decodes them, flush() encodes into them (no file, no fsync). For running
    // the loaders over many inputs quickly; setStorePath() returns to a file.
    void useMemoryFile(const std::vector<unsigned char>& bytes);
    std::vector<unsigned char> memoryFile();

    // ---- For tests: the steps of a flush, each reported to the hook (when one is set) on
    // the flushing thread while the store is locked, so the hook must not call the store.
    // Written follows each block of bytes (`written` of `total` so far); Synced comes
    // before the rename, Renamed before the folder's fsync.
    enum class FlushStep { TemporaryOpened, Written, Synced, Renamed };
    using FlushHook = std::function<void(FlushStep step, std::size_t written, std::size_t total)>;
    void setFlushHook(FlushHook hook);

    // The file's bytes for a set of entries, and back. decode() fails on any damage:
    // bad magic, torn length, checksum mismatch, unknown type, repeated key.
    static std::vector<unsigned char> encode(const Entries& entries);
    static bool decode(const unsigned char* bytes, std::size_t size, Entries& out);

  private:
    UserDefault() = default;
    void ensureLoaded();
    bool loadLocked();
    bool setAside(std::string& aside, std::string& why);
    bool flushFailed(const std::string& what, int error);
    const Value* find(const std::string& key, Type type);
    void put(const std::string& key, Value value);

    void report(FlushStep step, std::size_t written, std::size_t total) const {
        if (flushHook_) flushHook_(step, written, total);
    }

    std::mutex mutex_;
    FlushHook flushHook_;
    Entries entries_;
    std::string path_;
    bool loaded_ = false;
    bool inMemory_ = false;
    std::vector<unsigned char> memory_;
    std::string flushError_;  // the last failure said, "" after a success
};

}  // namespace eng
