#pragma once

#include "PhoneUI/Text/Font.h"
#include "PhoneUI/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TabBarItem;

// The bar of a tab bar controller: one slot per item, image over title, the
// selected one in the tint colour.
class TabBar : public View {
public:
    static constexpr int height = 49;

    // Applies to every tab bar without a value of its own.
    struct Appearance {
        std::optional<Color> tintColor;
        std::optional<Font> titleFont;
        std::optional<Color> unselectedItemTintColor;
    };
    static Appearance& appearance();

    explicit TabBar(QWidget* parent = nullptr);
    ~TabBar() override;

    void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    std::optional<std::size_t> selectedIndex() const { return selected_; }
    void setSelectedIndex(std::optional<std::size_t> index);

    std::optional<Color> barTintColor() const { return barTint_; }
    void setBarTintColor(std::optional<Color> color) { barTint_ = color; update(); }
    std::optional<Color> unselectedItemTintColor() const { return unselectedTint_; }
    void setUnselectedItemTintColor(std::optional<Color> color) { unselectedTint_ = color; update(); }

    // The item tapped at a position; the controller decides what follows.
    void setTapHandler(std::function<void(std::size_t)> handler) { onTap_ = std::move(handler); }
    // Taps the item at `index` (tests).
    void tapItem(std::size_t index);
    // Where the item at `index` is drawn.
    QRect itemRect(std::size_t index) const;

    QSize sizeHint() const override { return QSize(320, height); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<std::shared_ptr<TabBarItem>> items_;
    std::optional<std::size_t> selected_;
    std::optional<Color> barTint_;
    std::optional<Color> unselectedTint_;
    std::function<void(std::size_t)> onTap_;
};

} // namespace ui
