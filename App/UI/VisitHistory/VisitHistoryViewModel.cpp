#include "App/UI/VisitHistory/VisitHistoryViewModel.h"

#include "App/Shared/Extensions/Localized.h"

#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"

namespace app {

std::shared_ptr<VisitHistoryViewModel> VisitHistoryViewModel::make(
    std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase,
    std::shared_ptr<VisitHistoryNavigatorType> navigator, rx::SchedulerPtr mainScheduler)
{
    if (!mainScheduler)
        mainScheduler = rx::MainScheduler::instance();
    return std::shared_ptr<VisitHistoryViewModel>(
        new VisitHistoryViewModel(std::move(visitHistoryUseCase), std::move(navigator), std::move(mainScheduler)));
}

VisitHistoryViewModel::VisitHistoryViewModel(std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase,
                                             std::shared_ptr<VisitHistoryNavigatorType> navigator,
                                             rx::SchedulerPtr mainScheduler)
    : title_(localizedStream("visitHistory.title")),
      note_(localizedStream("visitHistory.note")),
      visitHistoryUseCase_(std::move(visitHistoryUseCase)),
      navigator_(std::move(navigator)),
      mainScheduler_(std::move(mainScheduler))
{
}

rx::Observable<VisitHistorySections> VisitHistoryViewModel::sectionViewModels()
{
    // Grouped where the use case delivers, shown on the main thread.
    if (!sectionViewModels_)
        sectionViewModels_ =
            visitHistoryUseCase_->visitHistory().map(&VisitHistorySectionViewModel::array).observeOn(mainScheduler_);
    return *sectionViewModels_;
}

rx::Completable VisitHistoryViewModel::requestLatestVisitHistory()
{
    auto navigator = navigator_;
    return visitHistoryUseCase_->update().observeOn(mainScheduler_).do_({
        .onSubscribe = [navigator] { navigator->showActivityIndicator(); },
        .onDispose = [navigator] { navigator->hideActivityIndicator(); },
    });
}

rx::Action<VisitHistoryRowInput, rx::Unit> VisitHistoryViewModel::navigateToDetails()
{
    if (!navigateToDetails_) {
        std::weak_ptr<VisitHistoryViewModel> weakSelf = weak_from_this();
        navigateToDetails_.emplace([weakSelf](const VisitHistoryRowInput& input) {
            const auto* row = dynamic_cast<const VisitHistoryCellViewModel*>(input.get());
            auto self = weakSelf.lock();
            if (row && self)
                self->navigator_->navigateToVisitDetails(row->visitHistoryItem());
            return rx::Observable<rx::Unit>::empty();
        });
    }
    return *navigateToDetails_;
}

}  // namespace app
