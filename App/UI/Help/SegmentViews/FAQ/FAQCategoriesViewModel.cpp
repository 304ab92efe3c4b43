/*
 * Turns the use case's categories into row models and derives the error message from the same
 * categories. make wires the row action after construction and holds the model weakly, so a tap on
 * a row whose model is a FAQCategoryCellViewModel navigates to its category, and any other row is
 * ignored. The message is present only while the list is empty and the latest refresh failed.
 */
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesViewModel.h"

#include "App/Shared/Extensions/Localized.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/DistinctUntilChanged.h"
#include "Rx/Command.h"
#include "Rx/Operators/Map.h"
#include "Rx/Weakly.h"

namespace app {

namespace {

// Nothing to show and no new questions to come: the list is empty after a failed refresh, or
// cannot be read at all.
rx::Observable<bool> nothingToShow(const rx::Observable<std::vector<domain::FAQCategory>>& categories,
                                   rx::Observable<bool> refreshFailed)
{
    // Example: an empty list with refreshFailed true gives true; an empty list without a failure,
    // or any rows at all, gives false; an error in either stream gives true.
    auto empty = categories.map([](const std::vector<domain::FAQCategory>& list) { return list.empty(); });
    return rx::combineLatest(empty, std::move(refreshFailed),
                             [](bool isEmpty, bool failed) { return isEmpty && failed; })
        .catchErrorJustReturn(true);
}

}  // namespace

std::shared_ptr<FAQCategoriesViewModel>
FAQCategoriesViewModel::make(const std::shared_ptr<domain::FetchFAQUseCaseType>& fetchFAQUseCase,
                             std::shared_ptr<HelpNavigatorType> navigator, rx::Observable<bool> refreshFailed)
{
    std::shared_ptr<FAQCategoriesViewModel> viewModel(
        new FAQCategoriesViewModel(fetchFAQUseCase, std::move(navigator), std::move(refreshFailed)));
    // Built after construction so the action can refer to the finished view model weakly, without
    // keeping it alive.
    viewModel->categoryItems_ = rx::command<std::shared_ptr<FAQCategoryCellViewModelType>>(rx::weakly(
        viewModel.get(), [](FAQCategoriesViewModel& self, const std::shared_ptr<FAQCategoryCellViewModelType>& row) {
            if (const auto* category = dynamic_cast<const FAQCategoryCellViewModel*>(row.get()))
                self.navigator_->navigate(category->category());
        }));
    return viewModel;
}

FAQCategoriesViewModel::FAQCategoriesViewModel(const std::shared_ptr<domain::FetchFAQUseCaseType>& fetchFAQUseCase,
                                               std::shared_ptr<HelpNavigatorType> navigator,
                                               rx::Observable<bool> refreshFailed)
    : faqCategories_(fetchFAQUseCase->faqCategories().map([](const std::vector<domain::FAQCategory>& categories) {
          FAQCategoryCellViewModels rows;
          rows.reserve(categories.size());
          for (const auto& category : categories)
              rows.push_back(std::make_shared<FAQCategoryCellViewModel>(category.title(), category));
          return rows;
      })),
      errorMessage_(rx::combineLatest(
          nothingToShow(fetchFAQUseCase->faqCategories(), std::move(refreshFailed)).distinctUntilChanged(),
          localizedStream(errorMessageKey),
          [](bool shown, const std::string& message) {
              // distinctUntilChanged upstream stops repeated flags from re-sending the message,
              // while a change of language still re-sends it.
              return shown ? std::optional<std::string>(message) : std::nullopt;
          })),
      navigator_(std::move(navigator))
{
}

}  // namespace app
