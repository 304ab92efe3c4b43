/*
 * Keeps a card line's title, value stream and error flag exactly as constructed and hands each
 * back unchanged; the error flag is false unless the caller passes true.
 */
#pragma once

#include "App/UI/Card/DMCInfoViewModelType.h"

namespace app {

class DMCInfoViewModel final : public DMCInfoViewModelType {
public:
    DMCInfoViewModel(std::string with, rx::Observable<std::optional<std::string>> value, bool isError = false)
        : title_(std::move(with)), value_(std::move(value)), isError_(isError)
    {
    }

    const std::string& title() const override { return title_; }
    rx::Observable<std::optional<std::string>> value() const override { return value_; }
    bool isError() const override { return isError_; }

private:
    const std::string title_;
    const rx::Observable<std::optional<std::string>> value_;
    const bool isError_;
};

}  // namespace app
