#pragma once

#include "App/UI/FAQCategoryItems/FAQItemCellViewModel.h"

#include "Domain/Entity/Language.h"

#include "Rx/Observable.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

using FAQItemCellViewModels = std::vector<std::shared_ptr<FAQItemCellViewModelType>>;

class FAQCategoryItemsViewModelType {
public:
    virtual ~FAQCategoryItemsViewModelType() = default;
    virtual const std::string& title() const = 0;
    // One row per question, in the order and number delivered.
    virtual const rx::Observable<FAQItemCellViewModels>& items() const = 0;
};

// The questions of one category under the category's title.
class FAQCategoryItemsViewModel final : public FAQCategoryItemsViewModelType {
public:
    FAQCategoryItemsViewModel(const domain::FAQCategory& category,
                              const rx::Observable<std::vector<domain::FAQItem>>& items);

    const std::string& title() const override { return title_; }
    const rx::Observable<FAQItemCellViewModels>& items() const override { return items_; }

private:
    std::string title_;
    rx::Observable<FAQItemCellViewModels> items_;
};

}  // namespace app
