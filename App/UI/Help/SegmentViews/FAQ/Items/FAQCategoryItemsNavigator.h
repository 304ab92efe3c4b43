#pragma once

#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "Domain/Entity/Language.h"
#include "Domain/Services/LanguageServices.h"

#include <memory>

namespace app {

class FAQCategoryItemsNavigatorType : public ScreenNavigatorType { };

// Builds the questions of one category straight from the question service; the screen only
// closes itself, so nothing of it is kept here.
class FAQCategoryItemsNavigator final : public FAQCategoryItemsNavigatorType {
public:
    FAQCategoryItemsNavigator(std::shared_ptr<domain::FAQServiceProviderType> using_,
                              domain::FAQCategory displayingCategory);

    std::shared_ptr<ui::ViewController> start() override;

private:
    std::shared_ptr<domain::FAQServiceProviderType> services_;
    domain::FAQCategory category_;
};

}  // namespace app
