#include "App/UI/VisitHistory/VisitHistoryViewModel.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/ShowingActivityIndicator.h"

#include "Rx/Command.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/ObserveOn.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Weakly.h"

namespace app {

std::shared_ptr<VisitHistoryViewModel> VisitHistoryViewModel::make(
    std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase,
    std::shared_ptr<VisitHistoryNavigatorType> navigator, rx::SchedulerPtr mainScheduler)
{
    if (!mainScheduler)
        mainScheduler = rx::MainScheduler::instance();
    std::shared_ptr<VisitHistoryViewModel> viewModel(
        new VisitHistoryViewModel(std::move(visitHistoryUseCase), std::move(navigator), std::move(mainScheduler)));
    viewModel->start();
    return viewModel;
}

void VisitHistoryViewModel::start()
{
    navigateToDetails_ = rx::command<VisitHistoryRowInput>(
        rx::weakly(this, [](VisitHistoryViewModel& self, const VisitHistoryRowInput& input) {
            if (const auto* row = dynamic_cast<const VisitHistoryCellViewModel*>(input.get()))
                self.navigator_->navigateToVisitDetails(row->visitHistoryItem());
        }));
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
    // Grouped where the use case delivers, shown on the main thread; visits that cannot be read
    // are shown through the navigator there, not as an empty history.
    if (!sectionViewModels_)
        sectionViewModels_ = showingFailure(
            visitHistoryUseCase_->visitHistory().map(&VisitHistorySectionViewModel::array).observeOn(mainScheduler_),
            navigator_);
    return *sectionViewModels_;
}

rx::Completable VisitHistoryViewModel::requestLatestVisitHistory()
{
    return showingActivityIndicator(visitHistoryUseCase_->update().observeOn(mainScheduler_).asObservable(), navigator_)
        .asCompletable();
}

}  // namespace app
