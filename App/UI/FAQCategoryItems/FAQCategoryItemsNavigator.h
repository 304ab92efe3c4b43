#pragma once

#include "App/UI/Navigator/ErrorPresenterType.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/Language.h"
#include "Domain/Services/LanguageServices.h"

#include <memory>

namespace app {

class FAQCategoryItemsNavigatorType : public ScreenNavigatorType {};

// Builds the questions of one category straight from the question service; the screen only
// closes itself. Questions that cannot be read are said so with the error alert over the screen,
// which is kept weakly for that.
class FAQCategoryItemsNavigator final : public FAQCategoryItemsNavigatorType,
                                        public ErrorPresenterType,
                                        public std::enable_shared_from_this<FAQCategoryItemsNavigator> {
public:
    FAQCategoryItemsNavigator(std::shared_ptr<domain::FAQServiceProviderType> using_,
                              domain::FAQCategory displayingCategory);

    std::shared_ptr<ui::ViewController> start() override;
    void showError(const std::exception_ptr& error) override;

private:
    std::shared_ptr<domain::FAQServiceProviderType> services_;
    domain::FAQCategory category_;
    std::weak_ptr<ui::ViewController> viewController_;
};

}  // namespace app
