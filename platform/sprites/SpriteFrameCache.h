#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/plist/Value.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, loaded from sprite-sheet property lists. A sheet is a dictionary
// with "frames" (name -> frame description) and "metadata" (format, textureFileName, size).
// Formats 0 to 3 are read; names are kept exactly as written (".psd" endings included).
class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    // Drops every frame and the instance itself.
    static void destroyInstance();

    // Loads a sheet once; its texture is metadata.textureFileName looked up next to the
    // plist (or the plist's name with ".png" when absent). A sheet whose metadata has
    // premultiplyAlpha true holds premultiplied colours: its picture file is marked so in
    // the texture cache and loads as stored. False (with one line on standard error) when
    // the plist is missing, unreadable or has no frames. Frames whose names are already
    // cached are replaced.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given by file or by object.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Frames from a sheet dictionary already in memory.
    bool addSpriteFramesWithDictionary(const ValueMap& dict, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Adds or replaces one frame (retained by the cache).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame, or null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same for a C string (null finds nothing), without a string made per call: the
    // lookups of a running game allocate nothing.
    SpriteFrame* getSpriteFrameByName(const char* name) const;
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

    void removeSpriteFrameByName(const std::string& name);
    // The frames the sheet added, and its loaded mark.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    // Every frame and every loaded mark.
    void removeSpriteFrames();

    ~SpriteFrameCache();

  private:
    SpriteFrameCache() = default;
    bool addFrames(const ValueMap& dict, const std::string& textureFile, Texture2D* texture,
                   std::vector<std::string>* names);
    bool loadSheet(const std::string& plist, const std::string* textureFile, Texture2D* texture);

    std::unordered_map<std::string, SpriteFrame*> frames_;
    mutable std::string lookupKey_;
    std::unordered_map<std::string, std::vector<std::string>> framesBySheet_;
};

}  // namespace eng
