#pragma once

#include "Domain/Entity/Language.h"

#include <string>

namespace app {

// One row of the category list: the text it shows.
class FAQCategoryCellViewModelType {
public:
    virtual ~FAQCategoryCellViewModelType() = default;
    virtual const std::string& title() const = 0;
};

// The row and the category it opens; only the list's own action reads the category.
class FAQCategoryCellViewModel final : public FAQCategoryCellViewModelType {
public:
    FAQCategoryCellViewModel(std::string title, domain::FAQCategory category)
        : title_(std::move(title)), category_(std::move(category))
    {
    }

    const std::string& title() const override { return title_; }
    const domain::FAQCategory& category() const { return category_; }

private:
    std::string title_;
    domain::FAQCategory category_;
};

}  // namespace app
