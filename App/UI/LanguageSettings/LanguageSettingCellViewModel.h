#pragma once

#include "Rx/Action.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <optional>
#include <string>

namespace app {

class LanguageSettingCellViewModelType {
public:
    virtual ~LanguageSettingCellViewModelType() = default;
    // The language's name, shown as it is.
    virtual const std::string& title() const = 0;
    // Makes this row's language the application's; none when the list was gone as it was built.
    virtual const std::optional<rx::Action<rx::Unit, rx::Unit>>& action() const = 0;
    // True while this row's language is the current one.
    virtual rx::Observable<bool> isSelected() const = 0;
};

class LanguageSettingCellViewModel final : public LanguageSettingCellViewModelType {
public:
    LanguageSettingCellViewModel(std::string with, std::optional<rx::Action<rx::Unit, rx::Unit>> action,
                                 rx::Observable<bool> isSelected)
        : title_(std::move(with)), action_(std::move(action)), isSelected_(std::move(isSelected))
    {
    }

    const std::string& title() const override { return title_; }
    const std::optional<rx::Action<rx::Unit, rx::Unit>>& action() const override { return action_; }
    rx::Observable<bool> isSelected() const override { return isSelected_; }

private:
    const std::string title_;
    const std::optional<rx::Action<rx::Unit, rx::Unit>> action_;
    rx::Observable<bool> isSelected_;
};

}  // namespace app
