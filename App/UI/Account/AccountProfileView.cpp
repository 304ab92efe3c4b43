/*
 * Lays out the signed-in member block as one vertical column: the profile row at full width, then
 * the name, the membership caption and the number inside the side margins, then a full-width
 * hairline. The constructor creates every subview before binding, so the const contentHeight can
 * read the fields directly. contentHeight and placeSubviews add the same heights in the same
 * order, so a change to one must be made in the other. The name and number follow the model's
 * streams, and an absent value shows as empty text.
 */
#include "App/UI/Account/AccountProfileView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Views/Hairline.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Operators/Map.h"

#include <algorithm>

namespace app {

namespace {
using OptionalText = std::optional<std::string>;
}  // namespace

AccountProfileView::AccountProfileView(std::shared_ptr<AccountProfileViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    bindToViewModel();
}

ui::Label& AccountProfileView::memberNameLabel()
{
    if (!memberNameLabel_) {
        memberNameLabel_ = new ui::Label;
        memberNameLabel_->setNumberOfLines(0);
    }
    return *memberNameLabel_;
}

ui::Label& AccountProfileView::membershipTitleLabel()
{
    if (!membershipTitleLabel_)
        membershipTitleLabel_ = new ui::Label;
    return *membershipTitleLabel_;
}

ui::Label& AccountProfileView::membershipNumberLabel()
{
    if (!membershipNumberLabel_)
        membershipNumberLabel_ = new ui::Label;
    return *membershipNumberLabel_;
}

AccountListOptionView& AccountProfileView::optionView()
{
    if (!optionView_) {
        // Dereferences the model, so this view needs a non-null one. The row's own separator is
        // turned off because this view draws its own hairline below the number.
        optionView_ = new AccountListOptionView(viewModel_->optionViewModel());
        optionView_->setSeparatorVisible(false);
    }
    return *optionView_;
}

ui::View& AccountProfileView::lineSeparatorView()
{
    if (!lineSeparatorView_) {
        lineSeparatorView_ = makeHairline();
    }
    return *lineSeparatorView_;
}

void AccountProfileView::setupSubviews()
{
    addSubview(&optionView());
    addSubview(&memberNameLabel());
    addSubview(&membershipTitleLabel());
    addSubview(&membershipNumberLabel());
    addSubview(&lineSeparatorView());
}

int AccountProfileView::contentHeight(int width) const
{
    const int labelWidth = std::max(0, width - int(2 * LayoutMetrics::leftRightMargin));
    // The name wraps at the label width, while the caption and the number take their natural
    // one-line height from sizeHint. At width 375 the labels are 327 wide.
    return int(LayoutMetrics::titleMarginTop) + optionView_->heightForWidth(width) +
           int(LayoutMetrics::memberNameMarginTop) + memberNameLabel_->heightForWidth(labelWidth) +
           int(LayoutMetrics::membershipNumberTitleMarginTop) + membershipTitleLabel_->sizeHint().height() +
           int(LayoutMetrics::membershipNumberMarginTop) + membershipNumberLabel_->sizeHint().height() +
           int(LayoutMetrics::marginBottom + LayoutMetrics::separatorHeight);
}

void AccountProfileView::placeSubviews(int width)
{
    const int left = int(LayoutMetrics::leftRightMargin);
    const int labelWidth = std::max(0, width - 2 * left);
    // top runs down the column: it starts at 24, and each step adds the height of the view just
    // placed and the gap above the next one.
    int top = int(LayoutMetrics::titleMarginTop);
    const int rowHeight = optionView().heightForWidth(width);
    optionView().setGeometry(0, top, width, rowHeight);
    top += rowHeight + int(LayoutMetrics::memberNameMarginTop);
    const int nameHeight = memberNameLabel().heightForWidth(labelWidth);
    memberNameLabel().setGeometry(left, top, labelWidth, nameHeight);
    top += nameHeight + int(LayoutMetrics::membershipNumberTitleMarginTop);
    const int captionHeight = membershipTitleLabel().sizeHint().height();
    membershipTitleLabel().setGeometry(left, top, labelWidth, captionHeight);
    top += captionHeight + int(LayoutMetrics::membershipNumberMarginTop);
    const int numberHeight = membershipNumberLabel().sizeHint().height();
    membershipNumberLabel().setGeometry(left, top, labelWidth, numberHeight);
    top += numberHeight + int(LayoutMetrics::marginBottom);
    // The hairline comes after the bottom margin, so it fills the last row of the height that
    // contentHeight reports.
    lineSeparatorView().setGeometry(0, top, width, int(LayoutMetrics::separatorHeight));
}

void AccountProfileView::bindToViewModel()
{
    // Maps a missing value to an empty string, so an emitted nullopt sets empty text on the label
    // rather than being skipped.
    const auto orEmpty = [](const rx::Observable<OptionalText>& texts) {
        return texts.map([](const OptionalText& text) { return text.value_or(std::string()); });
    };
    styledDriver(orEmpty(viewModel_->memberName()), TextType::headingPrimary, UIColor::VT::primaryText())
        .drive(ui::reactive::attributedText(&memberNameLabel()))
        .disposed(disposeBag_);
    styledDriver(orEmpty(viewModel_->membershipNumber()), TextType::bodyRegular, UIColor::VT::primaryText())
        .drive(ui::reactive::attributedText(&membershipNumberLabel()))
        .disposed(disposeBag_);
    // The caption is localized and drawn in the secondary colour at eighty alpha, dimmer than the
    // number below it.
    styled(localizedStream("membershipnumber.title"), TextType::bodyRegular,
           UIColor::with(UIColor::VT::secondaryText(), UIColor::Alpha::eighty))
        .bind(ui::reactive::attributedText(&membershipTitleLabel()))
        .disposed(disposeBag_);
}

}  // namespace app
