#pragma once

#include "App/UI/VisitHistory/VisitHistoryHeaderViewModelType.h"
#include "App/UI/VisitHistory/VisitHistoryNavigator.h"
#include "App/UI/VisitHistory/VisitHistorySectionViewModel.h"

#include "Domain/UseCase/VisitHistoryUseCase.h"

#include "Rx/Action.h"
#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Traits/Completable.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>
#include <vector>

namespace app {

using VisitHistorySections = std::vector<VisitHistorySectionViewModel>;
using VisitHistoryRowInput = std::shared_ptr<const VisitHistoryCellViewModelType>;

class VisitHistoryViewModelType : public VisitHistoryHeaderViewModelType {
public:
    // The member's visits by year, on the main thread; each subscription reads the use case anew.
    // Visits that cannot be read are shown through the navigator and end the stream.
    virtual rx::Observable<VisitHistorySections> sectionViewModels() = 0;
    // Asks for the latest visits, which then arrive through the sections; the activity indicator
    // covers the screen from subscription to the end, however it ends.
    virtual rx::Completable requestLatestVisitHistory() = 0;
    // Opens the details of a tapped row.
    virtual rx::Action<VisitHistoryRowInput, rx::Unit> navigateToDetails() = 0;
};

class VisitHistoryViewModel final : public VisitHistoryViewModelType,
                                    public std::enable_shared_from_this<VisitHistoryViewModel> {
public:
    // Results are moved to `mainScheduler` (the main thread's unless a test gives its own).
    static std::shared_ptr<VisitHistoryViewModel> make(std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase,
                                                       std::shared_ptr<VisitHistoryNavigatorType> navigator,
                                                       rx::SchedulerPtr mainScheduler = nullptr);

    rx::Observable<std::string> title() const override { return title_; }
    rx::Observable<std::string> note() const override { return note_; }
    // Made on the first read and kept.
    rx::Observable<VisitHistorySections> sectionViewModels() override;
    rx::Completable requestLatestVisitHistory() override;
    rx::Action<VisitHistoryRowInput, rx::Unit> navigateToDetails() override { return *navigateToDetails_; }

private:
    VisitHistoryViewModel(std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase,
                          std::shared_ptr<VisitHistoryNavigatorType> navigator, rx::SchedulerPtr mainScheduler);
    void start();

    rx::Observable<std::string> title_;
    rx::Observable<std::string> note_;
    std::optional<rx::Observable<VisitHistorySections>> sectionViewModels_;
    std::optional<rx::Action<VisitHistoryRowInput, rx::Unit>> navigateToDetails_;
    std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase_;
    std::shared_ptr<VisitHistoryNavigatorType> navigator_;
    rx::SchedulerPtr mainScheduler_;
};

}  // namespace app
