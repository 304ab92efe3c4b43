#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesViewModel.h"

#include "Rx/Command.h"
#include "Rx/Operators/Map.h"
#include "Rx/Weakly.h"

namespace app {

std::shared_ptr<FAQCategoriesViewModel>
FAQCategoriesViewModel::make(const std::shared_ptr<domain::FetchFAQUseCaseType>& fetchFAQUseCase,
                             std::shared_ptr<HelpNavigatorType> navigator)
{
    std::shared_ptr<FAQCategoriesViewModel> viewModel(
        new FAQCategoriesViewModel(fetchFAQUseCase, std::move(navigator)));
    viewModel->categoryItems_ = rx::command<std::shared_ptr<FAQCategoryCellViewModelType>>(rx::weakly(
        viewModel.get(), [](FAQCategoriesViewModel& self, const std::shared_ptr<FAQCategoryCellViewModelType>& row) {
            if (const auto* category = dynamic_cast<const FAQCategoryCellViewModel*>(row.get()))
                self.navigator_->navigate(category->category());
        }));
    return viewModel;
}

FAQCategoriesViewModel::FAQCategoriesViewModel(const std::shared_ptr<domain::FetchFAQUseCaseType>& fetchFAQUseCase,
                                               std::shared_ptr<HelpNavigatorType> navigator)
    : faqCategories_(fetchFAQUseCase->faqCategories().map([](const std::vector<domain::FAQCategory>& categories) {
          FAQCategoryCellViewModels rows;
          rows.reserve(categories.size());
          for (const auto& category : categories)
              rows.push_back(std::make_shared<FAQCategoryCellViewModel>(category.title(), category));
          return rows;
      })),
      navigator_(std::move(navigator))
{
}

}  // namespace app
