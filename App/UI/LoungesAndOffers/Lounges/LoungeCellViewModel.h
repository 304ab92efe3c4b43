#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListItemViewModelType.h"

namespace app {

// One lounge of the overview's carousel: its name and picture; a tap opens it.
class LoungeCellViewModel final : public HorizontalListItemViewModelType {
public:
    // A failing picture becomes the lounge placeholder, looked up afresh for every item.
    LoungeCellViewModel(std::string title, const rx::Observable<foundation::Data>& imageData,
                        rx::Action<rx::Unit, rx::Unit> action);

    std::string title() const override { return title_; }
    std::optional<std::string> subtitle() const override { return std::nullopt; }
    rx::Observable<foundation::Data> imageData() const override { return imageData_; }
    rx::Action<rx::Unit, rx::Unit> action() const override { return action_; }
    const rx::Variable<HorizontalCellStyle>& cellStyle() const override { return cellStyle_; }

private:
    struct Constants {
        static constexpr const char* imagePlaceholderDataAsset = "loungePlaceholderData";
    };

    std::string title_;
    rx::Observable<foundation::Data> imageData_;
    rx::Action<rx::Unit, rx::Unit> action_;
    rx::Variable<HorizontalCellStyle> cellStyle_{HorizontalCellStyle::regular};
};

}  // namespace app
