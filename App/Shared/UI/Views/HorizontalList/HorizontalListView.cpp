/*
 * Builds a titled carousel: a heading label and a view-all button share the top band, and a
 * horizontal collection view sits below them. The height of that row comes from the model's
 * picture ratios. The constructor lays out once from the model's current mode and ratios.
 * bindToViewModel() then drives the title, the button's visibility, the rows and the taps, and it
 * lays out again whenever a display mode is emitted. LayoutDelegate sizes the cells from the same
 * ratios, so cell and row heights agree. For example, width 375 in multiple mode with width ratio
 * 0.8 and aspect ratio 1.5 gives cells 300 by 283 and a row about 283 high.
 */
#include "App/Shared/UI/Views/HorizontalList/HorizontalListView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListCell.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayout.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Operators/CatchError.h"

#include <QLayout>

#include <algorithm>
#include <cmath>

namespace app {

// Sizes every item of the row alike from the current display mode and ratios.
class HorizontalListView::LayoutDelegate final : public ui::CollectionViewDelegate {
public:
    explicit LayoutDelegate(std::shared_ptr<HorizontalListViewModelType> viewModel) : viewModel_(std::move(viewModel)) {}

    // Uses the collection view's whole width rather than the width less the section insets, so the
    // width ratio alone sets each item's share.
    std::optional<QSizeF> sizeForItem(ui::CollectionView& view, const ui::IndexPath&) override
    {
        return HorizontalListViewDisplayMode::cellSize(view.width(), double(viewModel_->imageAspectRatio().value()),
                                                       double(viewModel_->imageWidthRatio().value()));
    }
    // Only multiple mode gets 24-point side insets; in single mode the view insets the collection
    // view's frame itself.
    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView&, int) override
    {
        const QMarginsF insets = viewModel_->currentDisplayMode().value().edgeInsets();
        return ui::EdgeInsets{insets.top(), insets.left(), insets.bottom(), insets.right()};
    }

private:
    const std::shared_ptr<HorizontalListViewModelType> viewModel_;
};

namespace {
// The spacing applies between the items of the one horizontal row, and HorizontalListViewLayout
// decides where a drag settles.
std::shared_ptr<HorizontalListViewLayout> makeLayout()
{
    auto layout = std::make_shared<HorizontalListViewLayout>();
    layout->scrollDirection = ui::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout->minimumInteritemSpacing = HorizontalListViewMetrics::interItemSpacing;
    return layout;
}
}  // namespace

// The delegate shares the model, so it reads the ratios afresh at each layout pass instead of
// caching them.
HorizontalListView::HorizontalListView(std::shared_ptr<HorizontalListViewModelType> viewModel)
    : viewModel_(std::move(viewModel)), titleLabel_(new ui::Label),
      viewAllButton_(new RightIconButton(localized("loungesAndOffers.viewAll"), UIColor::VT::secondary(),
                                         UIImage::VT::tintedChevronForward())),
      collectionView_(new ui::CollectionView(makeLayout())),
      layoutDelegate_(std::make_shared<LayoutDelegate>(viewModel_))
{
    setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setAccessibilityIdentifier("horizontalListTitle");
    titleLabel_->setBackgroundColor(ui::Color::clear());
    collectionView_->setBackgroundColor(UIColor::VT::appBackground());
    registerCell<HorizontalListCell>(*collectionView_);
    setupSubviews();
}

void HorizontalListView::setupSubviews()
{
    addSubview(titleLabel_);
    addSubview(viewAllButton_);
    addSubview(collectionView_);
    setupConstraintsForCollectionView();
}

void HorizontalListView::setupConstraintsForCollectionView()
{
    // Caches the mode and the height multiplier so that collectionViewFrame and heightForWidth can
    // stay const and use the values last taken here. updateGeometry lets the parent layout ask for
    // the new height.
    constrainedMode_ = viewModel_->currentDisplayMode().value();
    // Divided in single precision, as the ratios are.
    heightMultiplier_ = viewModel_->imageWidthRatio().value() / viewModel_->imageAspectRatio().value();
    updateGeometry();
    layoutSubviews();
}

int HorizontalListView::titleHeight() const { return titleLabel_->sizeHint().height(); }

// In single mode the collection view is inset 24 on each side, and in multiple mode it spans the
// full width. Its height is the width times widthRatio/aspectRatio plus the 83-point text area.
// For example, width 375 in single mode with a multiplier of 0.5 gives 327 wide and 163.5 + 83,
// aligned outward to 247 high.
QRect HorizontalListView::collectionViewFrame(int width) const
{
    const double inset =
        constrainedMode_ == HorizontalListViewDisplayMode::single ? HorizontalListViewMetrics::horizontalMargin : 0;
    const double collectionWidth = std::max(0.0, width - 2 * inset);
    const double collectionHeight = collectionWidth * double(heightMultiplier_) + HorizontalListCell::readableContentHeight();
    const double top = HorizontalListViewMetrics::verticalMargin + titleHeight() +
                       HorizontalListViewMetrics::verticalSpacingBetweenContent;
    return QRectF(inset, top, collectionWidth, collectionHeight).toAlignedRect();
}

QSize HorizontalListView::sizeHint() const
{
    // 375 is only the width the hint is measured at; hasHeightForWidth lets layouts ask for the
    // height at other widths.
    const int width = 375;
    return QSize(width, heightForWidth(width));
}

// The bottom of the collection view's frame is the whole view's height, as no bottom margin
// follows it.
int HorizontalListView::heightForWidth(int width) const
{
    const QRect frame = collectionViewFrame(width);
    return frame.y() + frame.height();
}

// The button sits at the right margin in the title's band and takes the title's height. The title
// gets the width left of the button, less 8 points, and is never wider than its own hint.
void HorizontalListView::layoutSubviews()
{
    const int title = titleHeight();
    const QSize button(viewAllButton_->sizeHint().width(), title);
    const int buttonLeft = width() - int(HorizontalListViewMetrics::horizontalMargin) - button.width();
    viewAllButton_->setGeometry(buttonLeft, int(HorizontalListViewMetrics::verticalMargin), button.width(),
                                button.height());
    const int titleLeft = int(HorizontalListViewMetrics::horizontalMargin);
    const int titleRoom =
        std::max(0, buttonLeft - int(HorizontalListViewMetrics::horizontalSpacingBetweenContent) - titleLeft);
    titleLabel_->setGeometry(titleLeft, int(HorizontalListViewMetrics::verticalMargin),
                             std::min(titleLabel_->sizeHint().width(), titleRoom), title);
    // The row fills the rest of the view downwards.
    QRect frame = collectionViewFrame(width());
    // Taking at least the top keeps the frame one pixel high when the view is shorter than the
    // row's top.
    frame.setBottom(std::max(frame.top(), height() - 1));
    collectionView_->setGeometry(frame);
}

void HorizontalListView::bindToViewModel()
{
    // A failing stream leaves the button shown.
    viewModel_->hideViewAllButton()
        .asDriverOnErrorJustReturn(false)
        .drive(ui::reactive::isHidden(viewAllButton_))
        .disposed(disposeBag_);

    // Each tap runs the view-all action captured at bind time, and its result is dropped.
    ui::reactive::controlEvent(viewAllButton_, ui::ControlEvent::touchUpInside)
        .subscribe([action = viewModel_->viewAllAction()](const rx::Unit&) { (void)action.execute(rx::Unit{}); })
        .disposed(disposeBag_);

    // A failing title stream ends with an empty title. Each new title can change the label's
    // height, so the view asks for new geometry and lays out again.
    styledDriver(viewModel_->title().catchErrorJustReturn(std::string()), TextType::headingRegular)
        .drive(ui::weakly(this,
                          [](HorizontalListView& self, const StyledText& title) {
                              self.titleLabel_->setAttributedText(title);
                              self.updateGeometry();
                              self.layoutSubviews();
                          }))
        .disposed(disposeBag_);

    // Each list replaces the rows, and every dequeued cell is rebound to the model of its row,
    // including reused ones.
    ui::reactive::items<std::shared_ptr<HorizontalListItemViewModelType>>(
        collectionView_, viewModel_->itemCellViewModels(),
        [](ui::CollectionView& view, int row, const std::shared_ptr<HorizontalListItemViewModelType>& model)
            -> ui::CollectionViewCell* {
            auto& cell = dequeueReusableCell<HorizontalListCell>(view, ui::IndexPath{row, 0});
            cell.setViewModel(model);
            return &cell;
        })
        .disposed(disposeBag_);

    // Nothing runs when the selected item has no visible cell or when its cell has no model.
    ui::reactive::itemSelected(collectionView_)
        .subscribe(ui::weakly(this,
                              [](HorizontalListView& self, const ui::IndexPath& indexPath) {
                                  self.collectionView_->deselectItem(indexPath, true);
                                  // The command comes from the model of the cell shown there, if any.
                                  auto* cell =
                                      dynamic_cast<HorizontalListCell*>(self.collectionView_->cellForItem(indexPath));
                                  if (cell && cell->viewModel())
                                      (void)cell->viewModel()->action().execute(rx::Unit{});
                              }))
        .disposed(disposeBag_);

    collectionView_->setDelegate(layoutDelegate_);
    // Disposing the bag clears the collection view's delegate, provided the view still lives.
    rx::Disposable::create(ui::weakly(this, [](HorizontalListView& self) {
        self.collectionView_->setDelegate({});
    })).disposed(disposeBag_);

    // For each emitted mode, re-takes the mode and ratios and makes the flow layout ask the
    // delegate again. It also has the superview's layout and the superview pick up the new height.
    viewModel_->currentDisplayMode()
        .asObservable()
        .subscribe(ui::weakly(this,
                              [](HorizontalListView& self, const HorizontalListViewDisplayMode&) {
                                  self.setupConstraintsForCollectionView();
                                  self.collectionView_->invalidateLayout();
                                  if (ui::View* superview = self.superview()) {
                                      if (QLayout* layout = superview->layout())
                                          layout->activate();
                                      superview->layoutSubviews();
                                  }
                              }))
        .disposed(disposeBag_);
}

}  // namespace app
