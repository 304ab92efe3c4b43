/*
 * Holds the state of navigation-bar buttons, navigation items and tab-bar items, and reports each
 * change through one change callback that the bar showing the item installs. Every setter stores
 * its value and then calls changed(), even when the value is unchanged, so a listener may redraw
 * with no real difference. Custom views and title views are marked owned by a controller and
 * scheduled for deletion with deleteLater when the item lets go of them. The QPointer fields read
 * null once such a view is destroyed elsewhere, so a view already gone is never deleted again.
 */
#include "PhoneUI/Controllers/BarItems.h"

#include "PhoneUI/Views/View.h"

namespace ui {

BarButtonItem::BarButtonItem(std::string title, Style style, std::function<void()> action)
    : title_(std::move(title)), style_(style), action_(std::move(action))
{
}

BarButtonItem::BarButtonItem(Image image, Style style, std::function<void()> action)
    : image_(std::move(image)), style_(style), action_(std::move(action))
{
}

BarButtonItem::BarButtonItem(View* customView) : customView_(customView)
{
    // A null customView leaves the item with no custom view; the item then shows its empty title.
    if (customView)
        customView->setOwnedByController(true);
}

BarButtonItem::~BarButtonItem()
{
    // deleteLater defers deletion to the event loop, so a bar still painting the view in this pass
    // does not meet a freed widget.
    if (customView_)
        customView_->deleteLater();
}

View* BarButtonItem::customView() const
{
    return customView_;
}

void BarButtonItem::setTitle(std::string title) { title_ = std::move(title); changed(); }
void BarButtonItem::setImage(std::optional<Image> image) { image_ = std::move(image); changed(); }
void BarButtonItem::setEnabled(bool enabled) { enabled_ = enabled; changed(); }
void BarButtonItem::setTintColor(std::optional<Color> color) { tint_ = color; changed(); }
void BarButtonItem::setAccessibilityIdentifier(std::string identifier) { identifier_ = std::move(identifier); changed(); }

void BarButtonItem::trigger() const
{
    // A disabled item, or one with no action, ignores taps without error.
    if (enabled_ && action_)
        action_();
}

void BarButtonItem::changed() const
{
    if (onChange_)
        onChange_();
}

NavigationItem::~NavigationItem()
{
    if (titleView_)
        titleView_->deleteLater();
}

View* NavigationItem::titleView() const
{
    return titleView_;
}

void NavigationItem::setTitle(std::string title) { title_ = std::move(title); changed(); }

void NavigationItem::setTitleView(View* view)
{
    // Setting the same view again must return here; otherwise the view just handed in would be
    // scheduled for deletion below.
    if (titleView_ == view)
        return;
    if (titleView_)
        titleView_->deleteLater();
    titleView_ = view;
    if (view)
        view->setOwnedByController(true);
    changed();
}

void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items) { left_ = std::move(items); changed(); }
void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items) { right_ = std::move(items); changed(); }

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item)
{
    // A null item clears the side rather than storing a one-element list holding null, so bars
    // never see a null entry.
    setLeftBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{});
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item)
{
    setRightBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{});
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) { back_ = std::move(item); changed(); }
void NavigationItem::setHidesBackButton(bool hides) { hidesBackButton_ = hides; changed(); }

void NavigationItem::setChangeHandler(std::function<void()> handler)
{
    onChange_ = std::move(handler);
}

void NavigationItem::changed() const
{
    if (onChange_)
        onChange_();
}

TabBarItem::TabBarItem(std::optional<std::string> title, std::optional<Image> image, std::optional<Image> selectedImage)
    : title_(std::move(title)), image_(std::move(image)), selectedImage_(std::move(selectedImage))
{
}

void TabBarItem::setTitle(std::optional<std::string> title) { title_ = std::move(title); changed(); }
void TabBarItem::setImage(std::optional<Image> image) { image_ = std::move(image); changed(); }
void TabBarItem::setSelectedImage(std::optional<Image> image) { selectedImage_ = std::move(image); changed(); }
void TabBarItem::setAccessibilityIdentifier(std::string identifier) { identifier_ = std::move(identifier); changed(); }

void TabBarItem::changed() const
{
    if (onChange_)
        onChange_();
}

} // namespace ui
