/*
 * Turns sprite-sheet dictionaries into frames and keeps them in one map by name, each slot holding
 * a reference to its frame. The file-based calls go through loadSheet, which settles the texture,
 * then addFrames, which has makeFrame build each entry and stores the result with addSpriteFrame.
 * Only loadSheet records which names a sheet brought, and that record is also its loaded mark;
 * frames from addSpriteFramesWithDictionary get none. Nothing here takes a lock, so calls must not
 * overlap between threads.
 */
#include "platform/sprites/SpriteFrameCache.h"

#include <cmath>

#include "platform/files/LoadProblems.h"
#include "platform/gl/TextureCache.h"
#include "platform/log/Log.h"
#include "platform/math/GeometryParse.h"
#include "platform/plist/AssetFile.h"
#include "platform/plist/PropertyList.h"
#include "platform/sprites/SpriteFrame.h"

namespace eng {

namespace {

// Null until the first getInstance and again after destroyInstance, which leaves earlier pointers
// to the cache dangling.
SpriteFrameCache* gInstance = nullptr;

float floatFor(const ValueMap& m, const char* key) { return valueForKey(m, key).asFloat(); }

// One frame description of a sheet, by the sheet's format; null when it cannot be read.
SpriteFrame* makeFrame(const ValueMap& d, int format, const std::string& textureFile,
                       Texture2D* texture) {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    switch (format) {
        case 0: {
            rect = Rect(floatFor(d, "x"), floatFor(d, "y"), floatFor(d, "width"),
                        floatFor(d, "height"));
            offset = Vec2(floatFor(d, "offsetX"), floatFor(d, "offsetY"));
            // The sign is dropped: an originalWidth of -64 is read as 64.
            original = Size(std::abs(floatFor(d, "originalWidth")),
                            std::abs(floatFor(d, "originalHeight")));
            break;
        }
        case 1:
        case 2: {
            rect = rectFromString(valueForKey(d, "frame").asString());
            // Format 1 stays unrotated even when its description has a "rotated" key.
            if (format == 2) rotated = valueForKey(d, "rotated").asBool();
            offset = pointFromString(valueForKey(d, "offset").asString());
            original = sizeFromString(valueForKey(d, "sourceSize").asString());
            break;
        }
        case 3: {
            Size spriteSize = sizeFromString(valueForKey(d, "spriteSize").asString());
            Rect textureRect = rectFromString(valueForKey(d, "textureRect").asString());
            // The position comes from textureRect but the size from spriteSize; the size written
            // in textureRect is not used.
            rect = Rect(textureRect.origin, spriteSize);
            rotated = valueForKey(d, "textureRotated").asBool();
            offset = pointFromString(valueForKey(d, "spriteOffset").asString());
            original = sizeFromString(valueForKey(d, "spriteSourceSize").asString());
            break;
        }
        default:
            return nullptr;
    }
    // A missing or zero original size means an untrimmed frame: a 40x30 rectangle with original
    // 0x0 gets 40x30. One bad dimension is enough to replace both.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    // A texture object wins over the file name. With a name alone the picture is not loaded here
    // but on the frame's first getTexture.
    if (texture) return SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
    return SpriteFrame::create(textureFile, rect, rotated, offset, original);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!gInstance) gInstance = new SpriteFrameCache();
    return gInstance;
}

void SpriteFrameCache::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return loadSheet(plist, nullptr, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    return loadSheet(plist, &textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    return loadSheet(plist, nullptr, texture);
}

// At most one of textureFile and texture is set by the callers; with both null the sheet itself
// names its picture. The loaded mark is written last, so a sheet that failed can be tried again.
bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile,
                                 Texture2D* texture) {
    // A repeated call ends here, so a different texture passed the second time has no effect until
    // the sheet's mark is removed.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    std::string fullPath = resolveAssetPath(plist);
    ValueMap dict = PropertyList::getValueMapFromFile(fullPath);
    if (dict.empty()) return false;

    std::string texturePath;
    if (!texture) {
        if (textureFile) {
            texturePath = *textureFile;
        } else {
            const ValueMap& meta = valueForKey(dict, "metadata").asValueMap();
            std::string name = valueForKey(meta, "textureFileName").asString();
            if (name.empty()) {
                // Without a name in the metadata, "ui/menu.plist" becomes "ui/menu", then
                // "ui/menu.png", then "menu.png". The folder is cut because the directory of the
                // resolved plist is put in front below.
                name = plist;
                auto dot = name.find_last_of('.');
                if (dot != std::string::npos) name.erase(dot);
                name += ".png";
                auto slash = name.find_last_of('/');
                if (slash != std::string::npos) name.erase(0, slash + 1);
            }
            texturePath = name[0] == '/' ? name : assetDirectory(fullPath) + name;
        }
    }
    std::vector<std::string> names;
    if (!addFrames(dict, texturePath, texture, &names)) {
        LoadProblems::report(plist, "no sprite frames in the sheet");
        return false;
    }
    framesBySheet_[plist] = std::move(names);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict,
                                                     const std::string& textureFile) {
    return addFrames(dict, textureFile, nullptr, nullptr);
}

// Null names means the caller keeps no record of the sheet. One readable entry is enough for true;
// entries makeFrame rejects are skipped.
bool SpriteFrameCache::addFrames(const ValueMap& dict, const std::string& textureFile,
                                 Texture2D* texture, std::vector<std::string>* names) {
    const Value& framesValue = valueForKey(dict, "frames");
    if (framesValue.getType() != Value::Type::MAP) return false;
    const ValueMap& meta = valueForKey(dict, "metadata").asValueMap();
    const Value& formatValue = valueForKey(meta, "format");
    // A sheet exported with premultiplied colours: its picture must not be premultiplied
    // again on load.
    if (!texture && !textureFile.empty() && valueForKey(meta, "premultiplyAlpha").asBool())
        TextureCache::getInstance().markStoredPremultiplied(textureFile);
    bool any = false;
    for (const auto& entry : framesValue.asValueMap()) {
        const ValueMap& desc = entry.second.asValueMap();
        int format = formatValue.asInt();
        // Decided per entry: textureRect gives 3, else frame gives 2 rather than 1 so that
        // "rotated" is read, else the flat x, y, width and height keys of 0.
        if (formatValue.isNull()) {
            // No metadata: tell the format by the keys of the description.
            format = desc.count("textureRect") ? 3 : desc.count("frame") ? 2 : 0;
        }
        SpriteFrame* frame = makeFrame(desc, format, textureFile, texture);
        if (!frame) continue;
        addSpriteFrame(frame, entry.first);
        if (names) names->push_back(entry.first);
        any = true;
        if (format == 3) {
            // Aliases are further slots for the same frame object, and each slot takes its own
            // reference. They are recorded too, so removing the sheet removes them.
            for (const Value& alias : valueForKey(desc, "aliases").asValueVector()) {
                addSpriteFrame(frame, alias.asString());
                if (names) names->push_back(alias.asString());
            }
        }
    }
    return any;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesBySheet_.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A new name gets a null slot from operator[], so adding and replacing take the same path.
    SpriteFrame*& slot = frames_[name];
    assignRetained(slot, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const char* name) const {
    if (!name) return nullptr;
    // One key buffer, reused: it only grows to the longest name asked for.
    lookupKey_.assign(name);
    // Passing a std::string selects the other overload. The shared buffer is changed even though
    // the method is const.
    return getSpriteFrameByName(lookupKey_);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesBySheet_.find(plist);
    if (it == framesBySheet_.end()) return;
    // Names removed earlier are simply not found. The record is erased after the loop because the
    // loop reads from it.
    for (const std::string& name : it->second) removeSpriteFrameByName(name);
    framesBySheet_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is this slot's own reference, so nobody else holds the frame.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            // erase returns the next element, which is why the iterator is advanced by hand only
            // for frames that stay.
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : frames_) entry.second->release();
    frames_.clear();
    framesBySheet_.clear();
}

}  // namespace eng
