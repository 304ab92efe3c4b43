#include "App/UI/Help/HelpViewModel.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"

#include "Domain/Services/StreamHelpers.h"

#include "Rx/Operators/Do.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Materialize.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"

namespace app {

std::shared_ptr<HelpViewModel> HelpViewModel::make(std::shared_ptr<domain::UpdateFAQUseCaseType> updateFAQUseCase,
                                                   std::shared_ptr<domain::FetchFAQUseCaseType> fetchFAQUseCase,
                                                   std::shared_ptr<HelpNavigatorType> navigator,
                                                   rx::SchedulerPtr scheduler)
{
    if (!scheduler)
        scheduler = rx::MainScheduler::instance();
    std::shared_ptr<HelpViewModel> viewModel(new HelpViewModel(
        std::move(updateFAQUseCase), std::move(fetchFAQUseCase), std::move(navigator), std::move(scheduler)));
    viewModel->startQuestionRefresh();
    return viewModel;
}

HelpViewModel::HelpViewModel(std::shared_ptr<domain::UpdateFAQUseCaseType> updateFAQUseCase,
                             std::shared_ptr<domain::FetchFAQUseCaseType> fetchFAQUseCase,
                             std::shared_ptr<HelpNavigatorType> navigator, rx::SchedulerPtr scheduler)
    : contactUsViewModel_(std::make_shared<ContactUsViewModel>()),
      faqViewModel_(
          std::make_shared<FAQCategoriesViewModel>(fetchFAQUseCase, navigator, refreshFailed_.asObservable())),
      updateFAQUseCase_(std::move(updateFAQUseCase)),
      fetchFAQUseCase_(std::move(fetchFAQUseCase)),
      navigator_(std::move(navigator)),
      scheduler_(std::move(scheduler))
{
}

// Every selection of the help tab starts a run of its own; a run still going is not cancelled.
void HelpViewModel::startQuestionRefresh()
{
    std::weak_ptr<HelpViewModel> weakSelf = weak_from_this();
    navigator_->selectedTab()
        .filter([](Tab tab) { return tab == Tab::help; })
        .flatMap([weakSelf](Tab) {
            auto self = weakSelf.lock();
            return self ? self->requestLatestFAQs().asObservable() : rx::Observable<rx::Never>::empty();
        })
        .subscribe()
        .disposed(disposeBag_);
}

// A failed update is dropped: the indicator goes in every case, and the next selection tries
// again; the question list says so while it has nothing to show. The hooks keep the navigator
// and the relay, not the view model, whose own bag holds the runs.
rx::Completable HelpViewModel::requestLatestFAQs()
{
    auto navigator = navigator_;
    rx::DoCallbacks<rx::Never> indicator;
    indicator.onSubscribe = [navigator] { navigator->showActivityIndicator(); };
    indicator.onDispose = [navigator] { navigator->hideActivityIndicator(); };
    const auto refreshFailed = refreshFailed_;
    indicator.onError = [refreshFailed](std::exception_ptr) { refreshFailed.accept(true); };
    indicator.onCompleted = [refreshFailed] { refreshFailed.accept(false); };
    auto ended = updateFAQUseCase_->update()
                     .asObservable()
                     .observeOn(scheduler_)
                     .do_(std::move(indicator))
                     .materialize()
                     .filter([](const rx::Event<rx::Never>& event) { return !event.isNext(); })
                     .map([](const rx::Event<rx::Never>&) { return rx::Unit(); });
    return domain::convertToCompletable(ended);
}

rx::Observable<HelpSegment> HelpViewModel::selectSegmentObservable()
{
    if (!selectSegmentObservable_) {
        rx::DoCallbacks<HelpSegment> tracking;
        tracking.onNext = [](HelpSegment segment) { trackInAnalytics(ScreenEvent(screen(segment))); };
        selectSegmentObservable_ = selectSegment_.asObservable().do_(std::move(tracking));
    }
    return *selectSegmentObservable_;
}

rx::Action<rx::Unit, rx::Unit> HelpViewModel::willAppearAction()
{
    if (!willAppearAction_) {
        std::weak_ptr<HelpViewModel> weakSelf = weak_from_this();
        willAppearAction_.emplace([weakSelf](const rx::Unit&) {
            if (auto self = weakSelf.lock(); self && self->selectSegment_.value() != HelpSegment::faq)
                self->selectSegment_.setValue(HelpSegment::faq);
            return rx::Observable<rx::Unit>::empty();
        });
    }
    return *willAppearAction_;
}

void HelpViewModel::showSegmentContent(int index)
{
    if (auto segment = helpSegmentFromRawValue(index))
        selectSegment_.setValue(*segment);
}

ContactAction HelpViewModel::callAction()
{
    if (!callAction_)
        callAction_ = handOffAction(&HelpNavigatorType::call);
    return *callAction_;
}

ContactAction HelpViewModel::emailAction()
{
    if (!emailAction_)
        emailAction_ = handOffAction(&HelpNavigatorType::sendEmail);
    return *emailAction_;
}

ContactAction HelpViewModel::handOffAction(void (HelpNavigatorType::*handOff)(const std::string&))
{
    std::weak_ptr<HelpViewModel> weakSelf = weak_from_this();
    return ContactAction([weakSelf, handOff](const std::string& text) {
        if (auto self = weakSelf.lock())
            ((*self->navigator_).*handOff)(text);
        return rx::Observable<rx::Unit>::empty();
    });
}

void HelpViewModel::bind()
{
    if (auto* contact = dynamic_cast<ContactType*>(contactUsViewModel_.get())) {
        contact->setCallAction(callAction());
        contact->setEmailAction(emailAction());
    }
}

}  // namespace app
