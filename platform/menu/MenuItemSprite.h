#pragma once

#include <string>

#include "platform/menu/MenuItem.h"

namespace eng {

// A menu item shown by one of three images (any nodes, usually sprites): the normal one,
// the selected one while pressed, the disabled one while disabled (each falls back to the
// normal image when absent). The images are children at the item's origin; the content
// size is the normal image's.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  const MenuCallback& callback);

    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                      const MenuCallback& callback);

    Node* getNormalImage() const { return normalImage_; }
    void setNormalImage(Node* image);
    Node* getSelectedImage() const { return selectedImage_; }
    void setSelectedImage(Node* image);
    Node* getDisabledImage() const { return disabledImage_; }
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    // Shows the image that matches the state.
    virtual void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);

    // Children of the item (the item holds them through the child list).
    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

// A sprite menu item whose images are sprites made from image files.
class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const MenuCallback& callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const MenuCallback& callback);

    // False when the normal image cannot be loaded; the others may be "" or missing.
    virtual bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const MenuCallback& callback);
};

}  // namespace eng
