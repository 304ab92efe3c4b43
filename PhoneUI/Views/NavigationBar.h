#pragma once

#include "PhoneUI/Graphics/Image.h"
#include "PhoneUI/Text/AttributedString.h"
#include "PhoneUI/Views/View.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

class Button;
class Label;
class NavigationItem;

// The bar at the top of a navigation stack: the top item's title or title
// view, its bar items, and a back button reading the item below.
class NavigationBar : public View {
public:
    static constexpr int height = 44;
    static constexpr double margin = 8;

    explicit NavigationBar(QWidget* parent = nullptr);
    ~NavigationBar() override;

    // The items of the stack, bottom first; the bar shows the last one.
    void setItems(std::vector<NavigationItem*> items);
    NavigationItem* topItem() const { return items_.empty() ? nullptr : items_.back(); }
    NavigationItem* backItem() const { return items_.size() < 2 ? nullptr : items_[items_.size() - 2]; }

    std::optional<Color> barTintColor() const { return barTint_; }
    void setBarTintColor(std::optional<Color> color);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; update(); }
    // Any shadow image (an empty one too) replaces the hairline under the bar.
    const std::optional<Image>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::optional<Image> image);
    const std::optional<Image>& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(std::optional<Image> image);
    const TextAttributes& titleTextAttributes() const { return titleAttributes_; }
    void setTitleTextAttributes(TextAttributes attributes);

    // What the back button does; the navigation controller pops.
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

    QSize sizeHint() const override { return QSize(320, height); }
    void layoutSubviews() override;
    void tintColorDidChange() override;

    // The parts currently shown (tests).
    Button* backButton() const { return backButton_; }
    Label* titleLabel() const { return titleLabel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void releaseShownViews();
    Button* makeItemButton(const std::shared_ptr<class BarButtonItem>& item);

    std::vector<NavigationItem*> items_;
    std::optional<Color> barTint_;
    bool translucent_ = true;
    std::optional<Image> shadowImage_;
    std::optional<Image> backgroundImage_;
    TextAttributes titleAttributes_;
    std::function<void()> backAction_;

    Button* backButton_ = nullptr;
    Label* titleLabel_ = nullptr;
    QPointer<View> titleView_;
    std::vector<QWidget*> owned_; // made here: back button, title label, item buttons
    std::vector<QWidget*> left_;
    std::vector<QWidget*> right_;
    std::vector<QPointer<View>> borrowed_; // item-owned views we show
};

} // namespace ui
