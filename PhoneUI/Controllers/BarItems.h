/*
 * Declares the data that navigation bars and tab bars display for a controller: bar buttons, the
 * navigation item with its left, right and back buttons, and the tab-bar item. Each class keeps a
 * single change callback, replaced by each call to setChangeHandler, which the setters fire so
 * that the bar showing the item can refresh. Buttons are held through shared_ptr so the same item
 * may sit in several lists. Items that own a view (a custom view or a title view) cannot be
 * copied, since the destructor schedules that view's deletion.
 */
#pragma once

#include "PhoneUI/Graphics/Image.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Only pointers to View are used here, so a forward declaration is enough.
class View;

// A button of a navigation bar: a title or an image, or a view of its own.
class BarButtonItem {
public:
    // Only the style is stored; how plain and done look is left to the bar.
    enum class Style { plain, done };

    BarButtonItem() = default;
    BarButtonItem(std::string title, Style style = Style::plain, std::function<void()> action = {});
    BarButtonItem(Image image, Style style = Style::plain, std::function<void()> action = {});
    // The item takes `customView`.
    explicit BarButtonItem(View* customView);
    ~BarButtonItem();
    // Copying is deleted because each item alone schedules deletion of its custom view in its
    // destructor.
    BarButtonItem(const BarButtonItem&) = delete;
    BarButtonItem& operator=(const BarButtonItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    Style style() const { return style_; }
    View* customView() const;
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    std::optional<Color> tintColor() const { return tint_; }
    void setTintColor(std::optional<Color> color);
    const std::string& accessibilityIdentifier() const { return identifier_; }
    void setAccessibilityIdentifier(std::string identifier);

    // Unlike the other setters, this does not fire the change callback: the action is not drawn.
    void setAction(std::function<void()> action) { action_ = std::move(action); }
    // What a tap does.
    void trigger() const;

    // The bar showing the item listens here.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void changed() const;

    std::string title_;
    std::optional<Image> image_;
    Style style_ = Style::plain;
    // Reads null once the view has been destroyed by its parent, so the destructor skips it.
    QPointer<View> customView_;
    // Items start enabled; trigger() does nothing while this is false.
    bool enabled_ = true;
    std::optional<Color> tint_;
    std::string identifier_;
    std::function<void()> action_;
    // Only one listener is kept; a second bar installing its handler replaces the first.
    std::function<void()> onChange_;
};

// What a navigation bar shows for a controller.
class NavigationItem {
public:
    NavigationItem() = default;
    ~NavigationItem();
    NavigationItem(const NavigationItem&) = delete;
    NavigationItem& operator=(const NavigationItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    // The item owns its title view; setting another destroys the previous one.
    View* titleView() const;
    // Passing null removes and deletes the current title view.
    void setTitleView(View* view);

    const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items);
    // A null item empties the left side.
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
    const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items);
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);
    // What the back button reads on a controller pushed over this one.
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return back_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    bool hidesBackButton() const { return hidesBackButton_; }
    // Also blocks the default swipe back in NavigationController::swipeBack.
    void setHidesBackButton(bool hides);

    void setChangeHandler(std::function<void()> handler);

private:
    void changed() const;

    std::string title_;
    // Same QPointer rule as the button's custom view: null once the view is destroyed elsewhere.
    QPointer<View> titleView_;
    std::vector<std::shared_ptr<BarButtonItem>> left_;
    std::vector<std::shared_ptr<BarButtonItem>> right_;
    std::shared_ptr<BarButtonItem> back_;
    bool hidesBackButton_ = false;
    std::function<void()> onChange_;
};

// What a tab bar shows for a controller.
class TabBarItem {
public:
    TabBarItem() = default;
    TabBarItem(std::optional<std::string> title, std::optional<Image> image, std::optional<Image> selectedImage);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    const std::optional<Image>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::optional<Image> image);
    const std::string& accessibilityIdentifier() const { return identifier_; }
    void setAccessibilityIdentifier(std::string identifier);

    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void changed() const;

    std::optional<std::string> title_;
    std::optional<Image> image_;
    std::optional<Image> selectedImage_;
    std::string identifier_;
    std::function<void()> onChange_;
};

} // namespace ui
