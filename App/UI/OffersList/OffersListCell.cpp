/*
 * Shows one offer row in a list: a cropped picture on the left, and a title over a subtitle to its
 * right, both truncated at the tail. The row height is fixed whatever the width. setViewModel sets
 * the texts at once and binds the picture through a serial disposable, so each rebind drops the
 * previous picture subscription. prepareForReuse clears everything and starts a fresh serial
 * disposable, and the destructor disposes it.
 */
#include "App/UI/OffersList/OffersListCell.h"

#include "App/Shared/UI/Extensions/PictureBinder.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <algorithm>

namespace app {

OffersListCell::OffersListCell(QWidget* parent)
    : ui::TableViewCell(parent), offerImageView_(new ui::ImageView), offerTitleLabel_(new ui::Label),
      offerSubtitleLabel_(new ui::Label)
{
    setBackgroundColor(ui::Color::clear());
    offerImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    offerImageView_->layer().setMasksToBounds(true);
    offerImageView_->setAccessibilityIdentifier("OffersListCellImageView");
    offerTitleLabel_->setAccessibilityIdentifier("OffersListCellTitleLabel");
    offerSubtitleLabel_->setAccessibilityIdentifier("OffersListCellSubtitleLabel");
    // Both labels share one line limit and end with an ellipsis when cut.
    for (auto* label : {offerTitleLabel_, offerSubtitleLabel_}) {
        label->setNumberOfLines(labelMaxNumberOfLines);
        label->setLineBreakMode(ui::LineBreakMode::byTruncatingTail);
    }
    setupSubviews();
}

// The picture subscription ends before the views it touches.
OffersListCell::~OffersListCell() { disposable_.dispose(); }

void OffersListCell::setupSubviews()
{
    contentView()->addSubview(offerImageView_);
    contentView()->addSubview(offerTitleLabel_);
    contentView()->addSubview(offerSubtitleLabel_);
}

// The width is ignored: every row is the picture height plus one margin above and one below.
double OffersListCell::heightForWidth(double) const
{
    return LayoutMetrics::verticalMargin + LayoutMetrics::imageHeight + LayoutMetrics::verticalMargin;
}

void OffersListCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const QRect picture(int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::verticalMargin),
                        int(LayoutMetrics::imageWidth), int(LayoutMetrics::imageHeight));
    offerImageView_->setGeometry(picture);
    // QRect::right() is left + width - 1, so the + 1 gives the first column after the picture. For
    // example, a margin of 16 and a width of 80 give right() = 95, and the labels start at 96 plus
    // the spacing.
    const int left = picture.right() + 1 + int(LayoutMetrics::imageLabelHorizontalSpacing);
    const int width = std::max(0, contentView()->width() - int(LayoutMetrics::horizontalMargin) - left);
    const int inset = int(LayoutMetrics::imageLabelVerticalInset);
    const int titleHeight = offerTitleLabel_->heightForWidth(width);
    offerTitleLabel_->setGeometry(left, picture.top() + inset, width, titleHeight);
    // The subtitle ends at least `inset` above the picture's bottom.
    const int subtitleTop = picture.top() + inset + titleHeight + inset;
    const int subtitleRoom = std::max(0, picture.bottom() + 1 - inset - subtitleTop);
    offerSubtitleLabel_->setGeometry(left, subtitleTop, width,
                                     std::min(subtitleRoom, offerSubtitleLabel_->heightForWidth(width)));
}

void OffersListCell::setViewModel(std::shared_ptr<OffersListCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    bindToViewModel();
}

void OffersListCell::bindToViewModel()
{
    // A null view model leaves the cell's current content as it is.
    if (!viewModel_)
        return;
    offerTitleLabel_->setAttributedText(styled(viewModel_->title(), TextType::bodyRegular));
    offerSubtitleLabel_->setAttributedText(styled(viewModel_->subtitle(), TextType::bodySmall));
    // Relaid out after the texts change, because the title's height and so the subtitle's position
    // depend on the new text.
    layoutSubviews();
    // Setting a serial disposable disposes the subscription it held, so a cell rebound to another
    // offer stops loading the old picture.
    disposable_.setDisposable(viewModel_->imageData().bind(picture(offerImageView_)));
}

void OffersListCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    // Cleared so a reused cell never shows the previous offer while waiting for its new view
    // model.
    offerImageView_->setImage(std::nullopt);
    offerTitleLabel_->setText(std::nullopt);
    offerSubtitleLabel_->setText(std::nullopt);
    disposable_.dispose();
    // A disposed serial disposable disposes anything set on it later, so a fresh one is needed
    // before the next bind.
    disposable_ = rx::SerialDisposable();
}

}  // namespace app
