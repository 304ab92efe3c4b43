#pragma once

#include "PhoneUI/Graphics/Color.h"

#include <QPointF>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace ui {

class View;
class Window;

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// The drawing properties the phone keeps on a view's layer.
class Layer {
public:
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);

    double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double opacity);
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius);
    QPointF shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(QPointF offset);
    Color shadowColor() const { return shadowColor_; }
    void setShadowColor(const Color& color);

private:
    friend class View;
    explicit Layer(View& view) : view_(view) {}
    void changed();

    View& view_;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
    Color borderColor_ = Color::black();
    bool masksToBounds_ = false;
    double shadowOpacity_ = 0;
    double shadowRadius_ = 3;
    QPointF shadowOffset_{0, -3};
    Color shadowColor_ = Color::black();
};

// The base of every view: background colour, alpha, tint, layer styling, and
// the accessibility identifier, which is the Qt object name.
class View : public QWidget {
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    void setAccessibilityIdentifier(const std::string& identifier);
    std::string accessibilityIdentifier() const;

    std::optional<Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    // Unset tint is inherited from the superview; the root default is blue.
    Color tintColor() const;
    void setTintColor(std::optional<Color> color);

    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled);

    Layer& layer() { return layer_; }
    const Layer& layer() const { return layer_; }

    // Adds `view` above the other subviews; this view owns it from then on.
    void addSubview(View* view);
    // Takes the view out of its superview and destroys it, unless it is a
    // controller's view, which stays with its controller.
    void removeFromSuperview();
    View* superview() const;
    // The direct subviews that are Views, bottom first.
    std::vector<View*> subviews() const;
    // The window this view is in, if any.
    Window* window() const;

    // Keeps the view the size of its superview (its four edges pinned).
    void pinEdgesToSuperview();
    bool isPinnedToSuperview() const { return pinned_; }

    // Called after the view changed size; lay out children by hand here.
    virtual void layoutSubviews() {}
    // Called when the effective tint changes.
    virtual void tintColorDidChange();

    // A controller's root view is kept alive by its controller.
    void setOwnedByController(bool owned) { ownedByController_ = owned; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Fills the background in the layer's shape; the first thing painted.
    void paintBackground(QPainter& painter);
    // Strokes the layer's border; the last thing painted, above the content.
    void paintBorder(QPainter& painter);
    void propagateTintChange();

private:
    friend class Layer;
    void updateEffects();
    void updateMouseTransparency();
    void fitPinnedChildren();

    std::optional<Color> backgroundColor_;
    std::optional<Color> tintColor_;
    double alpha_ = 1;
    bool userInteractionEnabled_ = true;
    bool pinned_ = false;
    bool ownedByController_ = false;
    Layer layer_;
};

} // namespace ui
