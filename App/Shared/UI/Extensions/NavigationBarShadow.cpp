/*
 * Keeps the navigation bar's shadow strength as a share of a fixed maximum opacity on the bar's
 * layer. The setup swaps the hairline and background images for an empty one and starts the shadow
 * at zero.
 */
#include "App/Shared/UI/Extensions/NavigationBarShadow.h"

#include "PhoneUI/Reactive/Weakly.h"
#include "PhoneUI/Services/Device.h"

namespace app {

namespace {
struct Constants {
    static constexpr double shadowHeight = 1.0;
    static constexpr float shadowMaximumOpacity = 0.24f;
};
}  // namespace

void setupShadow(ui::NavigationBar& bar)
{
    const ui::Image empty = ui::Image::filled(ui::Color::clear(), QSizeF(0, 0));
    bar.setShadowImage(empty);
    bar.setBackgroundImage(empty);
    ui::Layer& layer = bar.layer();
    // One point divided by the screen scale is one physical pixel.
    layer.setShadowOffset(QPointF(0, 1 / ui::Device::screenScale()));
    layer.setShadowRadius(Constants::shadowHeight);
    layer.setShadowColor(ui::Color::black());
    layer.setShadowOpacity(0);
}

double shadowAlpha(const ui::NavigationBar& bar)
{
    // Reads back the share: an opacity of 0.12 gives 0.5.
    return bar.layer().shadowOpacity() / double(Constants::shadowMaximumOpacity);
}

// An alpha of 1 stores the maximum 0.24, and 0.5 stores 0.12.
void setShadowAlpha(ui::NavigationBar& bar, double alpha)
{
    // The layer keeps opacities in single precision.
    bar.layer().setShadowOpacity(double(float(alpha) * Constants::shadowMaximumOpacity));
}

rx::Binder<double> shadowAlphaBinder(ui::NavigationBar* bar)
{
    // The bar is held weakly, so values that arrive after it is gone are dropped.
    return rx::Binder<double>(
        ui::weakly(bar, [](ui::NavigationBar& bar, double alpha) { setShadowAlpha(bar, alpha); }));
}

}  // namespace app
