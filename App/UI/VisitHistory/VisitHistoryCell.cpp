#include "App/UI/VisitHistory/VisitHistoryCell.h"

#include "App/Shared/UI/Extensions/PictureBinder.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace app {

namespace {

constexpr std::size_t recentPictureCount = 16;

// The pictures decoded last, most recent first, shared by the rows that show the same bytes: a
// long history shows a few lounges many times, and decoding is most of a row's cost. Rows live
// on the main thread only. Kept to the end of the program, past the application's own end.
std::optional<ui::Image> decodedPicture(const foundation::Data& data)
{
    static auto* recent = new std::deque<std::pair<foundation::Data, std::optional<ui::Image>>>;
    const auto found =
        std::find_if(recent->begin(), recent->end(), [&data](const auto& entry) { return entry.first == data; });
    if (found != recent->end()) {
        auto entry = std::move(*found);
        recent->erase(found);
        recent->push_front(std::move(entry));
    } else {
        recent->emplace_front(data, ui::Image::fromData(data.vector()));
        if (recent->size() > recentPictureCount)
            recent->pop_back();
    }
    return recent->front().second;
}

}  // namespace

VisitHistoryCell::VisitHistoryCell(QWidget* parent)
    : ui::TableViewCell(parent),
      dateView_(new VisitHistoryDateView),
      timelineImageView_(new ui::ImageView),
      bodyImageView_(new ui::ImageView),
      headingLabel_(new ui::Label),
      subheading1Label_(new ui::Label),
      subheading2Label_(new ui::Label)
{
    setBackgroundColor(UIColor::VT::appBackground());
    setSelectionStyle(SelectionStyle::none);
    setAccessibilityIdentifier("visitHistoryCell");
    setupSubviews();
}

// The picture's subscription ends before the views it feeds.
VisitHistoryCell::~VisitHistoryCell() { imageSubscription_.dispose(); }

void VisitHistoryCell::setupSubviews()
{
    timelineImageView_->setImage(UIImage::VT::timeLine());
    timelineImageView_->setAccessibilityIdentifier("timelineImageView");
    bodyImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    bodyImageView_->layer().setMasksToBounds(true);
    bodyImageView_->setAccessibilityIdentifier("bodyImageView");
    headingLabel_->setNumberOfLines(2);
    headingLabel_->setAccessibilityIdentifier("headingLabel");
    subheading1Label_->setNumberOfLines(1);
    subheading1Label_->setAccessibilityIdentifier("subheading1Label");
    subheading2Label_->setNumberOfLines(1);
    subheading2Label_->setAccessibilityIdentifier("subheading2Label");
    for (ui::View* view : std::initializer_list<ui::View*>{dateView_, timelineImageView_, bodyImageView_, headingLabel_,
                                                           subheading1Label_, subheading2Label_})
        contentView()->addSubview(view);
}

VisitHistoryCell& VisitHistoryCell::configured(const VisitHistoryCellViewModelType& viewModel)
{
    dateView_->setDate(viewModel.date());
    headingLabel_->setAttributedText(styled(viewModel.heading(), TextType::headingBold, UIColor::VT::primaryText()));
    subheading1Label_->setAttributedText(
        styled(viewModel.subheading1(), TextType::bodySmall, UIColor::VT::primaryText()));
    const auto& terminal = viewModel.subheading2();
    subheading2Label_->setAttributedText(
        terminal ? styled(*terminal, TextType::bodySmall, UIColor::VT::secondaryText()) : std::nullopt);

    imageSubscription_.setDisposable(
        viewModel.imageData().drive(picture(bodyImageView_, PictureFade::duration, decodedPicture)));
    layoutSubviews();
    return *this;
}

void VisitHistoryCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    bodyImageView_->setImage(std::nullopt);
    for (auto* label : {headingLabel_, subheading1Label_, subheading2Label_})
        label->setAttributedText(std::nullopt);
    imageSubscription_.dispose();
    imageSubscription_ = rx::SerialDisposable();
}

void VisitHistoryCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const QSize date = dateView_->sizeHint();
    dateView_->setGeometry(LayoutMetrics::dateViewCenterX - date.width() / 2, 0, date.width(), date.height());
    const QSize timeline = timelineImageView_->image() ? timelineImageView_->sizeHint() : QSize();
    timelineImageView_->setGeometry(LayoutMetrics::timelineInsetX, 0, timeline.width(), timeline.height());
    bodyImageView_->setGeometry(QRect(QPoint(LayoutMetrics::imageInsetX, 0), LayoutMetrics::imageSize));

    const int left = LayoutMetrics::imageInsetX + LayoutMetrics::imageSize.width() + LayoutMetrics::horizontalSeparator;
    const int available = std::max(0, contentView()->width() - LayoutMetrics::horizontalBorder - left);
    int top = 0;
    for (auto* label : {headingLabel_, subheading1Label_, subheading2Label_}) {
        // Short texts keep their own width; long ones stop at the border.
        const int labelHeight = label->heightForWidth(available);
        label->setGeometry(left, top, std::min(available, label->sizeHint().width()), labelHeight);
        top += labelHeight;
    }
}

}  // namespace app
