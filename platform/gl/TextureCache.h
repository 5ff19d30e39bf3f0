#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class Texture2D;
class Image;

// Textures by key, loaded once. The key of a file is the name as given to addImage().
// The cache owns (retains) its textures; a caller that keeps one beyond the cache's
// lifetime retains it.
class TextureCache {
  public:
    // One cache for the process (the director hands out this one).
    static TextureCache& getInstance();

    // Loads a ".png" or uncompressed version-3 ".pvr" file found through the file
    // utilities' search paths, or returns the texture already loaded under that name.
    // Null when the file is missing or unreadable (the image loader has then written one
    // line naming the file and the reason on standard error). Needs a current GL context.
    Texture2D* addImage(const std::string& fileName);
    // Marks a file whose colours are stored premultiplied (a sheet exported so): from now on
    // it loads with its pixels as stored, and a texture already loaded from it is loaded
    // again in place (the same object, so sprites holding it stay valid). Files are told
    // apart by their full path; the mark lasts for the process.
    void markStoredPremultiplied(const std::string& fileName);
    bool isStoredPremultiplied(const std::string& fileName) const;
    // Uploads an image under a key of the caller's choice (the existing one when the key
    // is taken).
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key of a cached texture, or "" when absent.
    std::string getKeyForTexture(const Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

    ~TextureCache();

  private:
    TextureCache() = default;
    std::unordered_map<std::string, Texture2D*> textures_;
    std::unordered_set<std::string> storedPremultiplied_;  // full paths
};

}  // namespace eng
