/*
 * A collection cell that shows an item's picture on top and a title with an optional subtitle
 * below it. A selection-colour overlay covers the picture while the cell is highlighted.
 * setViewModel stores the model and binds it: the texts are styled and set at once, and the
 * model's image-data stream is bound to the image view with a fade, its subscription held in
 * disposable_. prepareForReuse and the destructor dispose that subscription, so a reused cell
 * stops receiving pictures meant for its previous item.
 */
#include "App/Shared/UI/Views/HorizontalList/HorizontalListCell.h"

#include "App/Shared/UI/Extensions/PictureBinder.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <algorithm>

namespace app {

namespace {
// The fade length handed to the picture binder.
constexpr double pictureFadeDuration = 0.3;
}

HorizontalListCell::HorizontalListCell()
    : titleLabel_(new ui::Label), subTitleLabel_(new ui::Label), imageView_(new ui::ImageView),
      selectionOverlay_(new ui::View), subtitleColor_(UIColor::VT::primaryText().withAlphaComponent(0.8))
{
    // Highlight feedback comes from the overlay instead of the cell's own selection style.
    setSelectionStyle(SelectionStyle::none);
    contentView()->setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setAccessibilityIdentifier("cellTitle");
    titleLabel_->setBackgroundColor(UIColor::VT::appBackground());
    subTitleLabel_->setAccessibilityIdentifier("cellSubTitle");
    subTitleLabel_->setNumberOfLines(0);
    subTitleLabel_->setBackgroundColor(UIColor::VT::appBackground());
    imageView_->setAccessibilityIdentifier("cellImage");
    imageView_->setBackgroundColor(UIColor::VT::appBackground());
    imageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    selectionOverlay_->setBackgroundColor(UIColor::VT::selectionColor());
    setupSubviews();
    // The overlay starts hidden and appears only while the cell is highlighted.
    selectionOverlay_->hide();
}

HorizontalListCell::~HorizontalListCell() { disposable_.dispose(); }

void HorizontalListCell::setupSubviews()
{
    ui::View* content = contentView();
    content->addSubview(imageView_);
    content->addSubview(titleLabel_);
    content->addSubview(subTitleLabel_);
    // Added last, so it lies above the picture and the texts.
    content->addSubview(selectionOverlay_);
}

void HorizontalListCell::layoutSubviews()
{
    const int w = width();
    const int h = height();
    // The text is narrower than the cell by the horizontal margin. The labels start at x 0, so the
    // whole margin falls on the right.
    const int textWidth = std::max(0, w - int(LayoutMetrics::horizontalMargin));
    // The picture takes whatever height is left above the text band. A cell shorter than the band
    // gets a picture of zero height.
    const int imageHeight = std::max(0, h - int(LayoutMetrics::readableContentHeight));
    imageView_->setGeometry(0, 0, w, imageHeight);
    const int titleTop = imageHeight + int(LayoutMetrics::topSpace);
    titleLabel_->setGeometry(0, titleTop, textWidth, int(LayoutMetrics::titleHeight));
    // As high as its text, up to the band's height; what does not fit is not shown.
    const int subtitleHeight = std::min(subTitleLabel_->heightForWidth(textWidth), int(LayoutMetrics::subTitleHeight));
    // Placed directly under the title's fixed-height row.
    subTitleLabel_->setGeometry(0, titleTop + int(LayoutMetrics::titleHeight), textWidth, std::max(0, subtitleHeight));
    // Covers only the picture, not the texts.
    selectionOverlay_->setGeometry(imageView_->geometry());
}

void HorizontalListCell::setViewModel(std::shared_ptr<HorizontalListItemViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    bindToViewModel();
}

void HorizontalListCell::bindToViewModel()
{
    // Without a model nothing is bound, and the previous contents stay.
    if (!viewModel_)
        return;
    titleLabel_->setAttributedText(styled(viewModel_->title(), TextType::titleRegular));
    const auto subtitle = viewModel_->subtitle();
    // A missing subtitle clears the label.
    subTitleLabel_->setAttributedText(subtitle ? styled(*subtitle, TextType::bodySmall, subtitleColor_) : std::nullopt);
    // Laid out again because the subtitle's height depends on its text.
    layoutSubviews();

    // Bytes that are no picture leave the background showing.
    auto pictures = viewModel_->imageData().bind(picture(imageView_, pictureFadeDuration));
    // A second model before a reuse replaces the first one's pictures too.
    disposable_.dispose();
    // A SingleAssignmentDisposable accepts only one disposable, so a fresh one is made before each
    // assignment.
    disposable_ = rx::SingleAssignmentDisposable();
    disposable_.setDisposable(pictures);
}

void HorizontalListCell::setHighlighted(bool highlighted)
{
    ui::CollectionViewCell::setHighlighted(highlighted);
    // Uses the state the base class now holds rather than the argument itself.
    selectionOverlay_->setHidden(!isHighlighted());
}

void HorizontalListCell::prepareForReuse()
{
    ui::CollectionViewCell::prepareForReuse();
    // Clears the picture and the title at once; the subtitle stays until the next bind replaces
    // it.
    imageView_->setImage(std::nullopt);
    titleLabel_->setText(std::nullopt);
    // Ends the previous item's picture stream, so a late image cannot land in the reused cell.
    disposable_.dispose();
    disposable_ = rx::SingleAssignmentDisposable();
}

}  // namespace app
