#include "App/UI/LoungesList/LoungesListCell.h"

#include "App/Shared/UI/Extensions/PictureBinder.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Graphics/Image.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace app {

LoungesListCell::LoungesListCell()
{
    setBackgroundColor(ui::Color::clear());
    setupSubviews();
}

LoungesListCell::~LoungesListCell() { disposable_.dispose(); }

ui::ImageView& LoungesListCell::loungeImageView()
{
    if (!loungeImageView_) {
        loungeImageView_ = new ui::ImageView;
        loungeImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
        loungeImageView_->layer().setMasksToBounds(true);
        loungeImageView_->setAccessibilityIdentifier("LoungeImageView");
    }
    return *loungeImageView_;
}

ui::Label& LoungesListCell::loungeTitleLabel()
{
    if (!loungeTitleLabel_) {
        loungeTitleLabel_ = new ui::Label;
        // A longer name ends with the last whole line beside the picture, cut with an ellipsis,
        // never with a sliver of the next.
        loungeTitleLabel_->setNumberOfLines(
            int(LayoutMetrics::titleMaximumHeight / TextType(TextType::bodyRegular).style().lineHeight));
        loungeTitleLabel_->setAccessibilityIdentifier("LoungeTitleLabel");
    }
    return *loungeTitleLabel_;
}

// 8 + 81 + 8 points high; the name takes at most the picture's height less 8.
void LoungesListCell::setupSubviews()
{
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::verticalMargin),
                            int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::verticalMargin));
    row->setSpacing(int(LayoutMetrics::imageLabelHorizontalSpacing));
    loungeImageView().setFixedSize(int(LayoutMetrics::imageWidth), int(LayoutMetrics::imageHeight));
    row->addWidget(&loungeImageView(), 0, Qt::AlignTop);
    auto* title = new QVBoxLayout;
    title->setContentsMargins(0, int(LayoutMetrics::imageLabelVerticalInset), 0, 0);
    loungeTitleLabel().setMaximumHeight(int(LayoutMetrics::titleMaximumHeight));
    title->addWidget(&loungeTitleLabel());
    title->addStretch();
    row->addLayout(title, 1);
}

void LoungesListCell::setViewModel(std::shared_ptr<LoungeListCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    bindToViewModel();
}

void LoungesListCell::bindToViewModel()
{
    if (!viewModel_)
        return;
    // A lounge's name is data: styled as plain text.
    loungeTitleLabel().setAttributedText(styled(viewModel_->title(), TextType::bodyRegular));
    auto pictures = viewModel_->imageData().bind(picture(&loungeImageView()));
    // A second model without a reuse between replaces the first one's pictures.
    disposable_.dispose();
    disposable_ = rx::SingleAssignmentDisposable();
    disposable_.setDisposable(pictures);
}

void LoungesListCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    loungeImageView().setImage(std::nullopt);
    loungeTitleLabel().setAttributedText(std::nullopt);
    disposable_.dispose();
    disposable_ = rx::SingleAssignmentDisposable();
}

}  // namespace app
