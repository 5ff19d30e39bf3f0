/*
 * Keeps one texture per key and holds a reference to each until it is removed. Loading a file
 * looks up the name first, then decodes the image with the premultiplied mark for its full path,
 * and hands it to the overload that uploads and stores it. Returned pointers are borrowed, so a
 * texture that must outlive its removal from the cache needs a reference of its own.
 */
#include "platform/gl/TextureCache.h"

#include "platform/files/FileUtils.h"
#include "platform/gl/Image.h"
#include "platform/gl/Texture2D.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();  // lives to the end of the process
    return *cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

// Failures are not remembered, so the next call tries the file again. Two spellings of one path
// are two keys and give two textures.
Texture2D* TextureCache::addImage(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    if (Texture2D* t = getTextureForKey(fileName)) return t;
    Image image;
    if (!image.initWithImageFile(fileName, isStoredPremultiplied(fileName))) return nullptr;
    return addImage(&image, fileName);
}

void TextureCache::markStoredPremultiplied(const std::string& fileName) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(fileName);
    // insert reports false for a path already marked, so marking twice does not reload anything.
    if (full.empty() || !storedPremultiplied_.insert(full).second) return;
    // Several keys can resolve to the same file, so the loop does not stop at the first match. A
    // reload through initWithImage also puts filters, wrapping and program back to their defaults.
    for (auto& entry : textures_) {
        if (FileUtils::getInstance()->fullPathForFilename(entry.first) != full) continue;
        Image image;
        if (image.initWithImageFile(entry.first, true)) entry.second->initWithImage(&image);
    }
}

bool TextureCache::isStoredPremultiplied(const std::string& fileName) const {
    // Spares the path lookup while nothing is marked.
    if (storedPremultiplied_.empty()) return false;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(fileName);
    return !full.empty() && storedPremultiplied_.count(full) != 0;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    // A taken key wins: the image passed in is ignored.
    if (Texture2D* t = getTextureForKey(key)) return t;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        // Nothing else holds the new texture yet, so this release frees it.
        texture->release();
        return nullptr;
    }
    textures_.emplace(key, texture);  // the cache keeps the first reference
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

// Compares pointers in a linear scan, so the cost grows with the number of textures.
std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& entry : textures_)
        if (entry.second == texture) return entry.first;
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            textures_.erase(it);
            // The erase has invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& entry : textures_) entry.second->release();
    textures_.clear();
}

}  // namespace eng
