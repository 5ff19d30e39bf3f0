/*
 * Shows a menu item through up to three child nodes, of which at most one is visible. The setters
 * swap an image through replaceImage, and each change of image or state ends in
 * updateImagesVisibility, which picks the node to show from the enabled and selected flags. The
 * file-based variant loads sprites first and then follows the same path.
 */
#include "platform/menu/MenuItemSprite.h"

#include <new>

#include "platform/sprites/Sprite.h"

namespace eng {

namespace {
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, MenuCallback());
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
    return initAndAutorelease(new (std::nothrow) MenuItemSprite(), [&](MenuItemSprite* m) {
        return m->initWithNormalSprite(normal, selected, disabled, callback);
    });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const MenuCallback& callback) {
    // Has to come first: it resets the enabled and selected flags that the image setters read when
    // choosing what to show.
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (normalImage_) setContentSize(normalImage_->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// `slot` refers to one of the three image members and is updated in place. A null image just
// empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    // Without this, setting the same image again would add it a second time and then remove it as
    // the old one.
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        // Puts the image's bottom-left corner on the item's origin, whatever anchor the node had
        // before.
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
    }
    if (slot) removeChild(slot, true);
    // Keeps the pointer only if the image really became a child of this item, because the child
    // list is what holds it alive.
    slot = image && image->getParent() == this ? image : nullptr;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image, kNormalTag);
    // Only the normal image sets the size, so the touch area stays the same while the selected or
    // disabled image shows. Clearing the normal image leaves the last size in place.
    if (normalImage_) setContentSize(normalImage_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // An unchanged value skips the visibility update.
    if (enabled_ == enabled) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normalImage_;
    // Disabled takes precedence over selected: a disabled item without a disabled image shows the
    // normal one, even while its selected flag is set.
    if (!enabled_ && disabledImage_)
        shown = disabledImage_;
    else if (enabled_ && selected_ && selectedImage_)
        shown = selectedImage_;
    // With no normal image and no match for the state, `shown` is null and the images present are
    // all hidden.
    if (normalImage_) normalImage_->setVisible(shown == normalImage_);
    if (selectedImage_) selectedImage_->setVisible(shown == selectedImage_);
    if (disabledImage_) disabledImage_->setVisible(shown == disabledImage_);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const MenuCallback& callback) {
    return create(normalFile, selectedFile, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile,
                                     const MenuCallback& callback) {
    return initAndAutorelease(new (std::nothrow) MenuItemImage(), [&](MenuItemImage* m) {
        return m->initWithNormalImage(normalFile, selectedFile, disabledFile, callback);
    });
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile,
                                        const std::string& selectedFile,
                                        const std::string& disabledFile,
                                        const MenuCallback& callback) {
    Sprite* normal = Sprite::create(normalFile);
    // The normal sprite is required, and this returns before the item itself is initialised. A
    // selected or disabled sprite that fails to load stays null, and the normal image stands in
    // for it.
    if (!normal) return false;
    Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return initWithNormalSprite(normal, selected, disabled, callback);
}

}  // namespace eng
