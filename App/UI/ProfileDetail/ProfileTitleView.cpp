/*
 * Builds the profile's large title block: a fixed-height view whose label sits below a top inset
 * and shows the profile title stream, styled as the primary heading. Unlike the subtitle view, it
 * does not bind in its constructor; its owner must call bindToViewModel after placing it.
 */
#include "App/UI/ProfileDetail/ProfileTitleView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

namespace app {

ProfileTitleView::ProfileTitleView(std::shared_ptr<ProfileTitleViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    // The fixed height is the top inset plus the label's height, the same total that sizeHint
    // reports.
    setFixedHeight(LayoutMetrics::topContentInset + LayoutMetrics::heightConstant);
}

ui::Label& ProfileTitleView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label;
        titleLabel_->setAccessibilityIdentifier("profileTitleView.titleLabel");
        titleLabel_->setNumberOfLines(0);
    }
    return *titleLabel_;
}

void ProfileTitleView::setupSubviews()
{
    addSubview(&titleLabel());
}

void ProfileTitleView::bindToViewModel()
{
    styled(viewModel_->profileTitle(), TextType::headingPrimary)
        .bind(ui::reactive::attributedText(&titleLabel()))
        .disposed(disposeBag_);
}

QSize ProfileTitleView::sizeHint() const
{
    // The width follows the label's text, while the height stays the block's fixed total whatever
    // the text's length.
    return QSize(titleLabel_->sizeHint().width(), LayoutMetrics::topContentInset + LayoutMetrics::heightConstant);
}

// A title longer than the label's 40 points is cut; the block keeps its height.
void ProfileTitleView::layoutSubviews()
{
    titleLabel().setGeometry(0, LayoutMetrics::topContentInset, width(), LayoutMetrics::heightConstant);
}

}  // namespace app
