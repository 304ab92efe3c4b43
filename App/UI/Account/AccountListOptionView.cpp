/*
 * Draws one row of an account options list: a one-line title, a right-hand arrow that the view
 * model can hide, and a hairline separator along the bottom. The subviews are made lazily by their
 * accessors and added once, then bindToViewModel sets the arrow's visibility and drives the title
 * from the view model's title stream. A press recogniser set up last calls pressChanged on every
 * state change. The view model's action runs only for a press released inside the row.
 */
#include "App/UI/Account/AccountListOptionView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Views/Hairline.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

namespace app {

AccountListOptionView::AccountListOptionView(std::shared_ptr<AccountListOptionViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
    bindToViewModel();
    // The recogniser gets the address of the view's own delegate member, which is what asks a
    // press to fail once it turns into a scroll.
    tapGesture_ = new AccountListOptionPressRecognizer(this, &tapDelegate_);
    tapGesture_->addAction(
        ui::weakly(this, [](AccountListOptionView& self, ui::GestureRecognizer&) { self.pressChanged(); }));
}

// Reads the member directly; the constructor has already made the separator through setupSubviews.
bool AccountListOptionView::isSeparatorVisible() const { return !lineSeparatorView_->isHidden(); }

void AccountListOptionView::setSeparatorVisible(bool visible) { lineSeparatorView().setHidden(!visible); }

ui::Label& AccountListOptionView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label;
        titleLabel_->setNumberOfLines(1);
    }
    return *titleLabel_;
}

ui::ImageView& AccountListOptionView::arrowImageView()
{
    if (!arrowImageView_) {
        arrowImageView_ = new ui::ImageView;
        arrowImageView_->setImage(UIImage::VT::tintedArrow());
        arrowImageView_->setTintColor(UIColor::VT::primary());
    }
    return *arrowImageView_;
}

ui::View& AccountListOptionView::lineSeparatorView()
{
    if (!lineSeparatorView_) {
        lineSeparatorView_ = makeHairline();
    }
    return *lineSeparatorView_;
}

void AccountListOptionView::setupSubviews()
{
    addSubview(&arrowImageView());
    addSubview(&titleLabel());
    addSubview(&lineSeparatorView());
}

int AccountListOptionView::contentHeight(int) const
{
    // The width is not used: the height is the two label margins plus the title's one-line height.
    return int(2 * LayoutMetrics::labelTopBottomMargin) + titleLabel_->sizeHint().height();
}

void AccountListOptionView::placeSubviews(int width)
{
    const int margin = int(LayoutMetrics::leftRightMargin);
    const int arrowSize = int(LayoutMetrics::imageDimension);
    // For example, with a width of 300, a margin of 16 and an arrow of 24, the arrow starts at
    // 260, and the title runs from 16 with a width of 244.
    const int arrowLeft = width - margin - arrowSize;
    arrowImageView().setGeometry(arrowLeft, int(LayoutMetrics::imageTopBottomMargin), arrowSize, arrowSize);
    // A hidden arrow keeps its place: the title always ends at the arrow's left edge.
    titleLabel().setGeometry(margin, int(LayoutMetrics::labelTopBottomMargin), std::max(0, arrowLeft - margin),
                             titleLabel().sizeHint().height());
    const int inset = int(LayoutMetrics::separatorInset);
    const int lineHeight = int(LayoutMetrics::separatorHeight);
    // The separator is inset on the left only and sits on the bottom edge; std::max keeps the
    // widths from going negative on rows narrower than the margins.
    lineSeparatorView().setGeometry(inset, height() - lineHeight, std::max(0, width - inset), lineHeight);
}

void AccountListOptionView::bindToViewModel()
{
    // The arrow's visibility is read once at construction; only the title follows the view model
    // afterwards.
    arrowImageView().setHidden(!viewModel_->showArrow());
    viewModel_->title()
        .map([](const std::string& title) { return styled(title, TextType::bodyRegular, UIColor::VT::primaryText()); })
        .drive(ui::reactive::attributedText(&titleLabel()))
        .disposed(disposeBag_);
}

// Runs the action once per press, on release inside the row; what the action does with a press
// while it still runs is its own affair.
void AccountListOptionView::pressChanged()
{
    // Began, changed, cancelled and failed states do nothing; only the end of a press counts.
    if (tapGesture_->state() != AccountListOptionPressRecognizer::State::ended)
        return;
    // A finger that slid off the row before lifting gives no tap.
    if (!rect().contains(tapGesture_->location().toPoint()))
        return;
    (void)viewModel_->action().execute(rx::Unit());
}

}  // namespace app
