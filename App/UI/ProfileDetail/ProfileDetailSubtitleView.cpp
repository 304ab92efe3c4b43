/*
 * Builds the heading view for one section of the profile details. The constructor paints the
 * background, adds the one label and binds the label's text to the view model's subtitle stream,
 * styled as a regular heading. The label fills the whole view, so the view's size hint and its
 * height for a given width are simply the label's.
 */
#include "App/UI/ProfileDetail/ProfileDetailSubtitleView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

namespace app {

ProfileDetailSubtitleView::ProfileDetailSubtitleView(
    std::shared_ptr<const ProfileDetailSubtitleViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    bindToViewModel();
}

ui::Label& ProfileDetailSubtitleView::titleLabel()
{
    if (!titleLabel_) {
        // Created on first use; the constructor's setupSubviews call is that first use, so the
        // label exists before any sizing or layout runs.
        titleLabel_ = new ui::Label;
        titleLabel_->setAccessibilityIdentifier("profileDetailsSubtitleView.titleLabel");
        titleLabel_->setNumberOfLines(0);
    }
    return *titleLabel_;
}

void ProfileDetailSubtitleView::setupSubviews()
{
    addSubview(&titleLabel());
}

// The text arrives at subscription, so the label holds it before the constructor returns.
void ProfileDetailSubtitleView::bindToViewModel()
{
    // The subscription lives in disposeBag_, so later values from the stream keep restyling the
    // label for as long as the view lives.
    styled(viewModel_->subtitle(), TextType::headingRegular)
        .bind(ui::reactive::attributedText(&titleLabel()))
        .disposed(disposeBag_);
}

QSize ProfileDetailSubtitleView::sizeHint() const
{
    // titleLabel_ is set during construction by setupSubviews, so the raw pointer is already
    // non-null whenever sizing asks for it.
    return titleLabel_->sizeHint();
}

int ProfileDetailSubtitleView::heightForWidth(int width) const
{
    return titleLabel_->heightForWidth(width);
}

void ProfileDetailSubtitleView::layoutSubviews()
{
    titleLabel().setGeometry(0, 0, width(), height());
}

}  // namespace app
