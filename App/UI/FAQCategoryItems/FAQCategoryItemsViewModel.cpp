/*
 * Maps each delivered list of questions to one row view model per item, in the same order, and
 * keeps the category's title; an empty list gives no rows.
 */
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewModel.h"

#include "Rx/Operators/Map.h"

namespace app {

FAQCategoryItemsViewModel::FAQCategoryItemsViewModel(const domain::FAQCategory& category,
                                                     const rx::Observable<std::vector<domain::FAQItem>>& items)
    : title_(category.title()), items_(items.map([](const std::vector<domain::FAQItem>& delivered) {
          FAQItemCellViewModels rows;
          rows.reserve(delivered.size());
          for (const auto& item : delivered)
              rows.push_back(std::make_shared<FAQItemCellViewModel>(item.question(), item.answer()));
          return rows;
      }))
{
}

}  // namespace app
