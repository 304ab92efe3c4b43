/*
 * Runs the airport search screen. viewDidLoad creates the field, the table and the message through
 * their lazy accessors, then binds. Field text, minus its first value and after a pause, goes into
 * the view model's search action. That action's lists drive both the table rows and the choice
 * between table and message. A chosen row runs the open-airport command and is reported to the
 * view model. The keyboard comes up on appearing and goes down on disappearing, and may also
 * follow the view model's stream.
 */
#include "App/UI/Search/SearchViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/Text.h"
#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Extensions/NavigationBarShadow.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Helpers/ListTable.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"
#include "App/UI/Search/SearchResultCell.h"
#include "App/UI/Search/SearchResultsTableHeader.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/ListBindings.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/Debounce.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Operators/Skip.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Traits/SharedSequence.h"

#include <QHBoxLayout>

#include <algorithm>

namespace app {

using Results = std::vector<SearchResult>;

std::shared_ptr<SearchViewController> SearchViewController::make(std::shared_ptr<SearchViewModelType> viewModel,
                                                                 rx::SchedulerPtr scheduler)
{
    // The constructor is private, so make is the only way to build one; a null scheduler becomes
    // the main scheduler.
    return std::shared_ptr<SearchViewController>(new SearchViewController(
        std::move(viewModel), scheduler ? std::move(scheduler) : rx::MainScheduler::instance()));
}

SearchViewController::SearchViewController(std::shared_ptr<SearchViewModelType> viewModel, rx::SchedulerPtr scheduler)
    : BaseViewController(ScreenEvent::Screen::search), viewModel_(std::move(viewModel)), scheduler_(std::move(scheduler))
{
}

void SearchViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    applyAppStyle(*this);
    setupNavigationBar();
    setupSubviews();
    // Bindings come last: bindToTableViewResultCells reads tableView_ directly, so it would get
    // null if setupNavigationBar had not already created the table through tableView().
    bindToViewModel();
    bindToViews();
}

void SearchViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    showKeyboard(true);
    // Searches the current text again once the pause has passed.
    searchTextFieldView().textField().sendActions(ui::ControlEvent::editingChanged);
}

void SearchViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    showKeyboard(false);
}

// Covered by a pushed screen, the bar loses the shadow this screen faded in; popped, it is left
// to the screen below.
void SearchViewController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    auto* navigation = navigationController();
    if (!navigation)
        return;
    const auto& stack = navigation->viewControllers();
    // Still in the stack means a screen was pushed over this one; gone from it means this screen
    // was popped.
    const bool inStack = std::any_of(stack.begin(), stack.end(), [this](const auto& controller) {
        return controller.get() == this;
    });
    if (inStack)
        setShadowAlpha(*navigation->navigationBar(), 0);
}

SearchTextFieldView& SearchViewController::searchTextFieldView()
{
    if (!searchTextFieldView_) {
        searchTextFieldView_ = new SearchTextFieldView;
        // Width is fixed at 160; height comes from the field's own size hint.
        searchTextFieldView_->resize(int(LayoutMetrics::searchFieldWidth), searchTextFieldView_->sizeHint().height());
    }
    return *searchTextFieldView_;
}

ui::Label& SearchViewController::errorLabel()
{
    if (!errorLabel_) {
        errorLabel_ = new ui::Label;
        errorLabel_->setNumberOfLines(0);
        errorLabel_->setFont(UIFont::vtFont(ProbaPro::semiBold, LayoutMetrics::errorFontSize));
        errorLabel_->setTextColor(UIColor::VT::secondaryText());
        // Stays hidden until display() gets an empty list for non-empty text.
        errorLabel_->setHidden(true);
        errorLabel_->setAccessibilityIdentifier("SearchResultsErrorLabel");
    }
    return *errorLabel_;
}

ui::TableView& SearchViewController::tableView()
{
    if (!tableView_) {
        tableView_ = makeListTable<SearchResultCell>(
            {.estimatedRowHeight = LayoutMetrics::estimatedRowHeight, .backgroundColor = UIColor::VT::appBackground()});
        tableView_->setKeyboardDismissMode(ui::ListView::KeyboardDismissMode::onDrag);
        // Hidden until the first non-empty list arrives.
        tableView_->setHidden(true);
        // Sized once, to what its content asks for.
        auto* header = new SearchResultsTableHeader(SearchResultsTableHeader::resueIdentifier);
        // The header keeps its current width; only its height, 62, comes from sizeHint.
        header->resize(header->width(), header->sizeHint().height());
        tableView_->setTableHeaderView(header);
        tableView_->setTableFooterView(new ui::View);
    }
    return *tableView_;
}

void SearchViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this, false);
    // The tableView() call here creates the table, so it exists before setupSubviews adds it.
    animateNavigationBar(*this, &tableView(), disposeBag_, 0, tableView().estimatedRowHeight());
}

void SearchViewController::setupSubviews()
{
    // Without bar content the field is never placed, but it still exists, so the bindings on it
    // work.
    if (auto* content = navigationBarContent(*this)) {
        auto& field = searchTextFieldView();
        auto* layout = new QHBoxLayout(&content->contentView());
        layout->setContentsMargins(0, 0, int(LayoutMetrics::searchFieldRightInset), 0);
        // As tall as the field and its underline need; the bar gives it no more than it asks.
        field.setFixedHeight(field.sizeHint().height());
        layout->addWidget(&field, 1, Qt::AlignVCenter);
        // Shown now rather than by the layout later, so the keyboard can come up on appearing.
        field.show();
    }
    view()->addSubview(&errorLabel());
    view()->addSubview(&tableView());
    // Frames are set now, before the first layout pass, so the views do not start at zero size.
    viewDidLayoutSubviews();
}

void SearchViewController::viewDidLayoutSubviews()
{
    // The layout pass may run before setupSubviews has created the views.
    if (!tableView_ || !errorLabel_)
        return;
    const int w = view()->width();
    tableView_->setGeometry(0, 0, w, view()->height());
    // With a width of 375 the label gets 375 - 64 = 311; a view narrower than 64 gives 0.
    const int labelWidth = std::max(0, w - 2 * int(LayoutMetrics::errorLabelHorizontalMargin));
    // Height comes from the wrapped text at that width, so the full message fits.
    errorLabel_->setGeometry(int(LayoutMetrics::errorLabelHorizontalMargin), int(LayoutMetrics::errorLabelTop),
                             labelWidth, errorLabel_->heightForWidth(labelWidth));
}

void SearchViewController::bindToViewModel()
{
    bindTableViewDisplay();
    bindToTableViewResultCells();
    // There is a stream only when the view model was given a loading state. An error becomes
    // false, which hides the keyboard.
    if (auto showKeyboardStream = viewModel_->showKeyboard()) {
        showKeyboardStream->asDriverOnErrorJustReturn(false)
            .drive(weakly(this, [](SearchViewController& self, bool show) { self.showKeyboard(show); }))
            .disposed(disposeBag_);
    }
}

void SearchViewController::bindTableViewDisplay()
{
    // Only whether a list is empty crosses to the main scheduler, not the rows themselves.
    const auto isEmpty = viewModel_->listAirportsMatchingStringAction().elements().map(
        [](const Results& list) { return list.empty(); });
    auto displayFor = [this](bool empty) {
        // The value each subscription receives is ignored; the captured flag alone decides which
        // branch display() takes.
        return weakly(this, [empty](SearchViewController& self, bool) { self.display(empty); });
    };
    // Each of the two subscriptions moves to the main scheduler on its own, and each keeps only
    // one of the two outcomes.
    isEmpty.observeOn(rx::MainScheduler::instance())
        .filter([](bool empty) { return empty; })
        .subscribe(displayFor(true))
        .disposed(disposeBag_);
    isEmpty.observeOn(rx::MainScheduler::instance())
        .filter([](bool empty) { return !empty; })
        .subscribe(displayFor(false))
        .disposed(disposeBag_);
}

void SearchViewController::bindToTableViewResultCells()
{
    ui::reactive::rows<SearchResult>(
        tableView_, viewModel_->listAirportsMatchingStringAction().elements(),
        [](ui::TableView& table, int row, const SearchResult& result) -> ui::TableViewCell* {
            // Cells are reused; passing a row always replaces whatever texts the reused cell
            // showed.
            auto& cell = dequeue<SearchResultCell>(table, ui::IndexPath{row, 0});
            cell.setSearchResult(result);
            return &cell;
        },
        weakly(this, [](SearchViewController& self, const SearchResult& result) { self.didSelect(result); }))
        .disposed(disposeBag_);
}

// The message reads the field when the list arrives, which may be newer than the text searched.
void SearchViewController::display(bool isEmpty)
{
    if (!isEmpty) {
        tableView().setHidden(false);
        errorLabel().setHidden(true);
        return;
    }
    const std::string text = searchTextFieldView().textField().text();
    tableView().setHidden(true);
    // Empty text gets an empty list from the view model, so a cleared field hides both the table
    // and the message.
    errorLabel().setHidden(text.empty());
    errorLabel().setText(formatted(localized("SearchResultsErrorMessage"), {text}));
    // The label's frame is set again so its height fits the new message.
    viewDidLayoutSubviews();
}

void SearchViewController::bindToViews()
{
    auto searchInput = viewModel_->listAirportsMatchingStringAction().inputs();
    // The text present when the binding is made is never searched.
    ui::reactive::currentText(&searchTextFieldView().textField())
        .skip(1)
        .debounce(Constants::debounceInterval, scheduler_)
        .subscribe(weakly(this, [searchInput](SearchViewController& self, const std::string& text) {
            // Each new search starts with the table scrolled to its top.
            self.scrollToTopOfTableView();
            searchInput.onNext(text);
        }))
        .disposed(disposeBag_);

    // A tap on the results title puts the keyboard away.
    if (auto* header = tableView().tableHeaderView()) {
        ui::reactive::tapGesture(header)
            .subscribe(weakly(this, [](SearchViewController& self, const rx::Unit&) {
                self.searchTextFieldView().resignFirstResponder();
            }))
            .disposed(disposeBag_);
    }
}

void SearchViewController::didSelect(const SearchResult& result)
{
    // The execution's outcome is the navigator's; nothing waits for it.
    (void)viewModel_->openAirportDetailsAction().execute(result.identifier);
    // The selection is reported to the view model after the open command starts.
    viewModel_->didSelect(result);
}

void SearchViewController::showKeyboard(bool show)
{
    if (show)
        searchTextFieldView().becomeFirstResponder();
    else
        searchTextFieldView().resignFirstResponder();
}

// Jumps to the top without animation.
void SearchViewController::scrollToTopOfTableView() { tableView().setContentOffset(QPointF(0, 0), false); }

}  // namespace app
