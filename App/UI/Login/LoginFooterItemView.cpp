/*
 * Stacks a centred, wrapping prompt label above a system button, with a fixed spacing between
 * them.
 */
#include "App/UI/Login/LoginFooterItemView.h"

namespace app {

LoginFooterItemView::LoginFooterItemView()
    : ui::StackView(Axis::vertical), label_(new ui::Label), button_(new ui::Button(ui::Button::Type::system))
{
    setDistribution(Distribution::fill);
    setSpacing(LayoutMetrics::stackViewSpacing);
    // Zero lets the prompt wrap over as many lines as it needs.
    label_->setNumberOfLines(0);
    label_->setTextAlignment(ui::TextAlignment::center);
    addArrangedSubview(label_);
    addArrangedSubview(button_);
}

}  // namespace app
