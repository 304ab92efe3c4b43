#pragma once

#include "App/UI/Help/HelpNavigator.h"
#include "App/UI/Help/SegmentViews/FAQ/FAQCategoryCellViewModel.h"

#include "Domain/UseCase/FetchFAQUseCase.h"

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

using FAQCategoryCellViewModels = std::vector<std::shared_ptr<FAQCategoryCellViewModelType>>;
using FAQCategoryRowAction = rx::Action<std::shared_ptr<FAQCategoryCellViewModelType>, rx::Unit>;

class FAQCategoriesViewModelType {
public:
    virtual ~FAQCategoriesViewModelType() = default;
    // One row per category, in the order and number delivered.
    virtual const std::optional<rx::Observable<FAQCategoryCellViewModels>>& faqCategories() const = 0;
    // Opens the row's category.
    virtual FAQCategoryRowAction categoryItems() = 0;
    // The message that stands in for the list while it has nothing to show because the questions
    // could not be read, in the current language; nothing while the list stands.
    virtual rx::Observable<std::optional<std::string>> errorMessage() const = 0;
};

class FAQCategoriesViewModel final : public FAQCategoriesViewModelType,
                                     public std::enable_shared_from_this<FAQCategoriesViewModel> {
public:
    static constexpr const char* errorMessageKey = "help.faqs.error.message";

    // `refreshFailed`: whether the latest refresh of the questions failed, now and on every change.
    static std::shared_ptr<FAQCategoriesViewModel>
    make(const std::shared_ptr<domain::FetchFAQUseCaseType>& fetchFAQUseCase,
         std::shared_ptr<HelpNavigatorType> navigator, rx::Observable<bool> refreshFailed);

    const std::optional<rx::Observable<FAQCategoryCellViewModels>>& faqCategories() const override
    {
        return faqCategories_;
    }
    // Holds the view model weakly.
    FAQCategoryRowAction categoryItems() override { return *categoryItems_; }
    rx::Observable<std::optional<std::string>> errorMessage() const override { return errorMessage_; }

private:
    FAQCategoriesViewModel(const std::shared_ptr<domain::FetchFAQUseCaseType>& fetchFAQUseCase,
                           std::shared_ptr<HelpNavigatorType> navigator, rx::Observable<bool> refreshFailed);

    std::optional<rx::Observable<FAQCategoryCellViewModels>> faqCategories_;
    rx::Observable<std::optional<std::string>> errorMessage_;
    std::optional<FAQCategoryRowAction> categoryItems_;
    std::shared_ptr<HelpNavigatorType> navigator_;
};

}  // namespace app
