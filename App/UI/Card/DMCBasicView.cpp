/*
 * Builds and lays out the front face of the membership card. The constructor creates each subview
 * once through lazy getters, binds the buttons to the view model's commands and then applies the
 * shared card background. Each value from isDMCValid() tracks a screen event and picks one bottom
 * area: valid shows the wallet and turn-over buttons, while invalid shows the expired line and the
 * red strip whose link opens the expired-card page. layoutSubviews() stacks the logo, name, number
 * and expired line from the top, pins the strip and buttons to the bottom, and runs again on every
 * layout request or show.
 */
#include "App/UI/Card/DMCBasicView.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/Card/DMCFaceChrome.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Traits/SharedSequence.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace app {

DMCBasicView::DMCBasicView(std::shared_ptr<DMCBasicViewModelType> viewModel, bool isCompact)
    : viewModel_(std::move(viewModel)), isCompact_(isCompact)
{
    setupSubviews();
    bindToViewModel();
    dmcFace::applyCardBackground(*this);
}

ui::ImageView& DMCBasicView::logo()
{
    // Each getter creates its view on the first call and returns that same view afterwards, so
    // setup, binding and layout all work on one instance.
    if (!logo_)
        logo_ = dmcFace::makeLogo(UIImage::VT::vtLogoDMC(), "vtLogoBasicDMC");
    return *logo_;
}

DMCInfoView& DMCBasicView::memberName()
{
    if (!memberName_)
        memberName_ = new DMCInfoView(viewModel_->memberNameViewModel(), isCompact_);
    return *memberName_;
}

DMCInfoView& DMCBasicView::memberNumber()
{
    if (!memberNumber_)
        memberNumber_ = new DMCInfoView(viewModel_->memberNumberViewModel(), isCompact_);
    return *memberNumber_;
}

DMCInfoView& DMCBasicView::expiredView()
{
    if (!expiredView_)
        expiredView_ = new DMCInfoView(viewModel_->expiredViewModel(), isCompact_);
    return *expiredView_;
}

ui::Button& DMCBasicView::addToWallet()
{
    if (!addToWallet_) {
        // Drawn with alwaysOriginal, so the wallet image keeps its own colours instead of taking
        // the tint; if the asset is missing, the button has no image.
        addToWallet_ = new ui::Button(ui::Button::Type::custom);
        if (const auto& image = UIImage::VT::addToWallet())
            addToWallet_->setImage(image->withRenderingMode(ui::Image::RenderingMode::alwaysOriginal),
                                   ui::ControlState::normal);
        addToWallet_->setAccessibilityIdentifier("addToWalletBasicDMC");
    }
    return *addToWallet_;
}

ui::Button& DMCBasicView::flipDMC()
{
    if (!flipDMC_)
        flipDMC_ = dmcFace::makeFlipButton("flipBasicDMC");
    return *flipDMC_;
}

ui::AttributedString DMCBasicView::expiredLinkText()
{
    const std::string text = expiredText;
    const std::string phrase = "update your info";
    const auto found = text.find(phrase);
    // If the phrase is missing, the whole text is returned without any styling.
    if (found == std::string::npos)
        return ui::AttributedString(text);
    // The text is ASCII: bytes and characters count alike.
    const std::size_t split = found + phrase.size();
    const auto style = TextType(TextType::bodyRegular).style();
    const auto font = UIFont::vtFont(style.font, style.fontSize);

    ui::AttributedString title(text);
    ui::TextAttributes tail;
    tail.kern = style.kern;
    tail.foregroundColor = UIColor::VT::dmcInfo();
    tail.font = font;
    // Worked example for the default text (39 characters): the phrase starts at index 7 and is 16
    // long, so split is 23. The tail is then bytes 23 to 39 (" on our website.", 16 bytes), and
    // the head, underlined, is bytes 0 to 23 ("Please update your info"). The two ranges do not
    // overlap.
    title.addAttributes(tail, ui::TextRange{split, text.size() - split});
    ui::TextAttributes head;
    head.underlineStyle = ui::UnderlineStyle::single;
    head.foregroundColor = UIColor::VT::dmcInfo();
    head.font = font;
    title.addAttributes(head, ui::TextRange{0, split});
    return title;
}

ui::View& DMCBasicView::errorView()
{
    if (!errorView_) {
        errorView_ = new ui::View;
        // The error colour at eighty percent alpha.
        errorView_->setBackgroundColor(UIColor::with(UIColor::VT::error(), UIColor::Alpha::eighty));
        errorView_->setAccessibilityIdentifier("dmcExpiredView");
        expiredLink_ = new ui::Button(ui::Button::Type::custom);
        expiredLink_->setAccessibilityIdentifier("dmcExpiredLink");
        // The title wraps at word boundaries and is centred; a label takes no touches, so a
        // tap anywhere on the text reaches the button.
        expiredLinkLabel_ = new ui::Label;
        // Zero lines means no limit, so long text wraps onto as many lines as it needs.
        expiredLinkLabel_->setNumberOfLines(0);
        expiredLinkLabel_->setLineBreakMode(ui::LineBreakMode::byWordWrapping);
        expiredLinkLabel_->setTextAlignment(ui::TextAlignment::center);
        expiredLinkLabel_->setUserInteractionEnabled(false);
        expiredLinkLabel_->setAttributedText(expiredLinkText());
        expiredLink_->addSubview(expiredLinkLabel_);
        errorView_->addSubview(expiredLink_);
    }
    return *errorView_;
}

void DMCBasicView::setupSubviews()
{
    addSubview(&logo());
    addSubview(&memberName());
    addSubview(&memberNumber());
    // Both bottom areas exist from the start; each appearance shows one of them.
    addSubview(&expiredView());
    addSubview(&errorView());
    addSubview(&addToWallet());
    addSubview(&flipDMC());
    // Every bottom element starts hidden, so neither bottom area shows until isDMCValid() delivers
    // its first value.
    for (ui::View* view : std::initializer_list<ui::View*>{expiredView_, errorView_, addToWallet_, flipDMC_})
        view->hide();
}

void DMCBasicView::bindToViewModel()
{
    ui::reactive::bindAction(&flipDMC(), viewModel_->flipAction()).disposed(disposeBag_);
    ui::reactive::bindAction(&addToWallet(), viewModel_->addToWalletAction()).disposed(disposeBag_);
    // Calling errorView() makes sure expiredLink_ exists before it is bound, whatever order setup
    // runs in.
    errorView();
    ui::reactive::bindAction(expiredLink_, viewModel_->expiredAction()).disposed(disposeBag_);

    // A failure counts as an expired card.
    viewModel_->isDMCValid()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::weakly(this,
                          [](DMCBasicView& self, bool isValid) {
                              // One screen event is tracked for each validity value, so every
                              // appearance of the screen is counted as either a valid or an
                              // expired card.
                              trackInAnalytics(
                                  ScreenEvent(isValid ? ScreenEvent::Screen::dmc : ScreenEvent::Screen::expiredDMC));
                              if (isValid)
                                  self.setupBottomButtons();
                              else
                                  self.presentErrorView();
                          }))
        .disposed(disposeBag_);
}

void DMCBasicView::setupBottomButtons()
{
    expiredView().hide();
    errorView().hide();
    addToWallet().show();
    flipDMC().show();
    // Lays out at once so the newly shown area gets its frame without waiting for a layout
    // request.
    layoutSubviews();
}

void DMCBasicView::presentErrorView()
{
    addToWallet().hide();
    flipDMC().hide();
    expiredView().show();
    errorView().show();
    layoutSubviews();
}

bool DMCBasicView::event(QEvent* event)
{
    // Layout is redone on a layout request or when the view is shown; the event is then passed to
    // the base class either way.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        layoutSubviews();
    return ui::BoundView::event(event);
}

void DMCBasicView::layoutSubviews()
{
    const int w = width();
    const int h = height();
    const int margin = int(LayoutMetrics::leftRightMargin);
    // Clamped at 0 so a view narrower than both margins gets rows of zero width rather than
    // negative width.
    const int rowWidth = std::max(0, w - 2 * margin);
    // The logo is centred horizontally; for example, a width of 320 gives x = (320 - 256) / 2 =
    // 32.
    logo().setGeometry(int(std::lround((w - LayoutMetrics::logoWidth) / 2)), int(LayoutMetrics::logoTopMargin),
                       int(LayoutMetrics::logoWidth), int(LayoutMetrics::logoHeight));
    // In Qt, a rect's bottom() is its last row (top + height - 1), so adding 1 gives the first row
    // below it.
    const int nameTop = logo().geometry().bottom() + 1 + int(LayoutMetrics::memberNameTopMargin);
    memberName().setGeometry(margin, nameTop, rowWidth, memberName().heightForWidth(rowWidth));
    // A gap of 8 when compact and 16 otherwise; it is used both above the number and above the
    // expired line.
    const int rowGap = int(LayoutMetrics::memberNumberTopMargin(isCompact_));
    const int numberTop = memberName().geometry().bottom() + 1 + rowGap;
    memberNumber().setGeometry(margin, numberTop, rowWidth, memberNumber().heightForWidth(rowWidth));
    expiredView().setGeometry(margin, memberNumber().geometry().bottom() + 1 + rowGap, rowWidth,
                              expiredView().heightForWidth(rowWidth));

    const int errorHeight = int(LayoutMetrics::errorViewHeight);
    // The strip runs the full width along the bottom edge and is 40 tall.
    errorView().setGeometry(0, h - errorHeight, w, errorHeight);
    const int linkHeight = expiredLinkLabel_->heightForWidth(rowWidth);
    // The link is centred vertically in the strip, in the strip's own coordinates; for example, a
    // 40-high strip and a 20-high label give y = 10. The label fills the button from its origin.
    expiredLink_->setGeometry(margin, (errorHeight - linkHeight) / 2, rowWidth, linkHeight);
    expiredLinkLabel_->setGeometry(0, 0, rowWidth, linkHeight);

    const QSize walletSize = addToWallet().sizeHint();
    // The wallet button keeps its natural size and sits 16 in from the left and 8 above the
    // bottom.
    addToWallet().setGeometry(int(LayoutMetrics::addToWalletLeftMargin),
                              h - int(LayoutMetrics::addToWalletBottomMargin) - walletSize.height(), walletSize.width(),
                              walletSize.height());
    dmcFace::placeFlipButton(flipDMC(), *this, LayoutMetrics::flipDMCRightMargin, LayoutMetrics::flipDMCBottomMargin,
                             LayoutMetrics::flipDMCButtonDimension);
}

}  // namespace app
