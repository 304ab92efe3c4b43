#include "App/UI/Help/SegmentViews/FAQ/FAQCategoriesViewModel.h"

#include "Rx/Operators/Map.h"

namespace app {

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

FAQCategoryRowAction FAQCategoriesViewModel::categoryItems()
{
    if (!categoryItems_) {
        std::weak_ptr<FAQCategoriesViewModel> weakSelf = weak_from_this();
        categoryItems_.emplace([weakSelf](const std::shared_ptr<FAQCategoryCellViewModelType>& row) {
            auto self = weakSelf.lock();
            if (const auto* category = dynamic_cast<const FAQCategoryCellViewModel*>(row.get()); self && category)
                self->navigator_->navigate(category->category());
            return rx::Observable<rx::Unit>::empty();
        });
    }
    return *categoryItems_;
}

}  // namespace app
