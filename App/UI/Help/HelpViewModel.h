#pragma once

#include "App/UI/Help/HelpNavigator.h"
#include "App/UI/Help/HelpSegment.h"
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactType.h"
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsViewModel.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesViewModel.h"

#include "Domain/UseCase/FetchFAQUseCase.h"
#include "Domain/UseCase/UpdateFAQUseCase.h"

#include "Rx/Action.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Relays/BehaviorRelay.h"
#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Subjects/Variable.h"
#include "Rx/Traits/Completable.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>

namespace app {

class HelpViewModelType {
public:
    virtual ~HelpViewModelType() = default;
    // The segment shown, now and on every set; each value an observer sees is tracked as the
    // segment's screen.
    virtual rx::Observable<HelpSegment> selectSegmentObservable() = 0;
    virtual std::shared_ptr<ContactUsViewModelType> contactUsViewModel() const = 0;
    virtual std::shared_ptr<FAQCategoriesViewModelType> faqViewModel() const = 0;
    // Back to the questions each time the screen is about to appear.
    virtual rx::Action<rx::Unit, rx::Unit> willAppearAction() = 0;
    // One update of the questions behind the activity indicator; completes however it ended,
    // and a failure shows in the question list only while it has nothing to show.
    virtual rx::Completable requestLatestFAQs() = 0;
    // Shows the segment at the control's index; any index that is no segment is ignored.
    virtual void showSegmentContent(int index) = 0;
};

// The help tab's screen model. Built with the tab bar, it lives for the whole run and refreshes
// the questions on every selection of the help tab, never at launch.
class HelpViewModel final : public HelpViewModelType, public std::enable_shared_from_this<HelpViewModel> {
public:
    // `scheduler` is where an update's end is observed: the main thread, or a test's.
    static std::shared_ptr<HelpViewModel> make(std::shared_ptr<domain::UpdateFAQUseCaseType> updateFAQUseCase,
                                                std::shared_ptr<domain::FetchFAQUseCaseType> fetchFAQUseCase,
                                                std::shared_ptr<HelpNavigatorType> navigator,
                                                rx::SchedulerPtr scheduler = nullptr);

    rx::Observable<HelpSegment> selectSegmentObservable() override;
    std::shared_ptr<ContactUsViewModelType> contactUsViewModel() const override { return contactUsViewModel_; }
    std::shared_ptr<FAQCategoriesViewModelType> faqViewModel() const override { return faqViewModel_; }
    rx::Action<rx::Unit, rx::Unit> willAppearAction() override { return *willAppearAction_; }
    rx::Completable requestLatestFAQs() override;
    void showSegmentContent(int index) override;

private:
    HelpViewModel(std::shared_ptr<domain::UpdateFAQUseCaseType> updateFAQUseCase,
                  std::shared_ptr<domain::FetchFAQUseCaseType> fetchFAQUseCase,
                  std::shared_ptr<HelpNavigatorType> navigator, rx::SchedulerPtr scheduler);
    // The commands, the contact section that holds the telephone and e-mail ones, and the refresh.
    void start();
    // Hands its text to the navigator's hand-off while the view model lives.
    ContactAction handOffAction(void (HelpNavigatorType::*handOff)(const std::string&));

    // Whether the latest refresh failed; the question list shows its error state while empty.
    rx::BehaviorRelay<bool> refreshFailed_{false};
    std::optional<rx::Observable<HelpSegment>> selectSegmentObservable_;
    std::shared_ptr<ContactUsViewModelType> contactUsViewModel_;
    std::shared_ptr<FAQCategoriesViewModelType> faqViewModel_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> willAppearAction_;
    std::shared_ptr<domain::UpdateFAQUseCaseType> updateFAQUseCase_;
    std::shared_ptr<domain::FetchFAQUseCaseType> fetchFAQUseCase_;
    std::shared_ptr<HelpNavigatorType> navigator_;
    rx::SchedulerPtr scheduler_;
    rx::Variable<HelpSegment> selectSegment_{HelpSegment::faq};
    rx::DisposeBag disposeBag_;
};

}  // namespace app
