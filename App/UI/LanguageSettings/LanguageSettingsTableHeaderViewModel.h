#pragma once

#include <string>

namespace app {

class LanguageSettingsTableHeaderViewModelType {
public:
    virtual ~LanguageSettingsTableHeaderViewModelType() = default;
    // A localisation key; the header shows its text in the current language.
    virtual const std::string& title() const = 0;
};

class LanguageSettingsTableHeaderViewModel final : public LanguageSettingsTableHeaderViewModelType {
public:
    explicit LanguageSettingsTableHeaderViewModel(std::string with) : title_(std::move(with)) {}
    const std::string& title() const override { return title_; }

private:
    const std::string title_;
};

}  // namespace app
