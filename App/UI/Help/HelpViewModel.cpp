/*
 * Holds the help screen's state: the segment shown in a variable, the question-list and contact
 * child view models, and a refresh of the questions started by each selection of the help tab. The
 * refresh's outcome is written to a relay that the question-list view model reads. Commands and
 * subscriptions capture the object weakly, so make finishes building it before start wires them.
 * Screen tracking happens as observers receive segment values.
 */
#include "App/UI/Help/HelpViewModel.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Shared/Extensions/ShowingActivityIndicator.h"

#include "Domain/Services/StreamHelpers.h"

#include "Rx/Command.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Materialize.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Weakly.h"

namespace app {

std::shared_ptr<HelpViewModel> HelpViewModel::make(std::shared_ptr<domain::UpdateFAQUseCaseType> updateFAQUseCase,
                                                   std::shared_ptr<domain::FetchFAQUseCaseType> fetchFAQUseCase,
                                                   std::shared_ptr<HelpNavigatorType> navigator,
                                                   rx::SchedulerPtr scheduler)
{
    // A null scheduler means the main one.
    if (!scheduler)
        scheduler = rx::MainScheduler::instance();
    std::shared_ptr<HelpViewModel> viewModel(new HelpViewModel(
        std::move(updateFAQUseCase), std::move(fetchFAQUseCase), std::move(navigator), std::move(scheduler)));
    // Start runs only once a shared_ptr owns the object, which its enable_shared_from_this base
    // needs before weak references can be taken.
    viewModel->start();
    return viewModel;
}

HelpViewModel::HelpViewModel(std::shared_ptr<domain::UpdateFAQUseCaseType> updateFAQUseCase,
                             std::shared_ptr<domain::FetchFAQUseCaseType> fetchFAQUseCase,
                             std::shared_ptr<HelpNavigatorType> navigator, rx::SchedulerPtr scheduler)
    : faqViewModel_(FAQCategoriesViewModel::make(fetchFAQUseCase, navigator, refreshFailed_.asObservable())),
      updateFAQUseCase_(std::move(updateFAQUseCase)),
      fetchFAQUseCase_(std::move(fetchFAQUseCase)),
      navigator_(std::move(navigator)),
      scheduler_(std::move(scheduler))
{
}

void HelpViewModel::start()
{
    contactUsViewModel_ = std::make_shared<ContactUsViewModel>(handOffAction(&HelpNavigatorType::call),
                                                               handOffAction(&HelpNavigatorType::sendEmail));
    // The value is set only when it differs, so an appearance while the questions are already
    // shown emits nothing and logs no repeat screen event.
    willAppearAction_ = rx::command(rx::weakly(this, [](HelpViewModel& self) {
        if (self.selectSegment_.value() != HelpSegment::faq)
            self.selectSegment_.setValue(HelpSegment::faq);
    }));
    // Every selection of the help tab starts a run of its own; a run still going is not cancelled.
    navigator_->selectedTab()
        .filter([](Tab tab) { return tab == Tab::help; })
        .flatMap(rx::weakly(this, [](HelpViewModel& self, Tab) { return self.requestLatestFAQs().asObservable(); }))
        .subscribe()
        .disposed(disposeBag_);
}

// A failed update is dropped: the indicator goes in every case, and the next selection tries
// again; the question list says so while it has nothing to show. The hooks keep the navigator
// and the relay, not the view model, whose own bag holds the runs.
rx::Completable HelpViewModel::requestLatestFAQs()
{
    const auto refreshFailed = refreshFailed_;
    rx::DoCallbacks<rx::Never> outcome;
    outcome.onError = [refreshFailed](std::exception_ptr) { refreshFailed.accept(true); };
    outcome.onCompleted = [refreshFailed] { refreshFailed.accept(false); };
    // observeOn comes before the hooks, so the relay is written on scheduler_. materialize then
    // turns both an error and a completion into one non-next event, which becomes a Unit, so the
    // returned Completable completes in either case.
    auto ended =
        showingActivityIndicator(
            updateFAQUseCase_->update().asObservable().observeOn(scheduler_).do_(std::move(outcome)), navigator_)
            .materialize()
            .filter([](const rx::Event<rx::Never>& event) { return !event.isNext(); })
            .map([](const rx::Event<rx::Never>&) { return rx::Unit(); });
    return domain::convertToCompletable(ended);
}

rx::Observable<HelpSegment> HelpViewModel::selectSegmentObservable()
{
    // Built once and cached; the tracking runs per subscriber, so two observers would log each
    // segment twice.
    if (!selectSegmentObservable_) {
        rx::DoCallbacks<HelpSegment> tracking;
        tracking.onNext = [](HelpSegment segment) { trackInAnalytics(ScreenEvent(screen(segment))); };
        selectSegmentObservable_ = selectSegment_.asObservable().do_(std::move(tracking));
    }
    return *selectSegmentObservable_;
}

void HelpViewModel::showSegmentContent(int index)
{
    // Index 0 gives the questions and 1 the contact segment; -1 or any other value changes
    // nothing.
    if (auto segment = helpSegmentFromRawValue(index))
        selectSegment_.setValue(*segment);
}

ContactAction HelpViewModel::handOffAction(void (HelpNavigatorType::*handOff)(const std::string&))
{
    // For example, handOffAction(&HelpNavigatorType::call) executed with "0123 456" calls
    // navigator_->call("0123 456").
    return rx::command<std::string>(rx::weakly(
        this, [handOff](HelpViewModel& self, const std::string& text) { ((*self.navigator_).*handOff)(text); }));
}

}  // namespace app
