#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListItemViewModelType.h"

#include "Domain/Entity/OfferCategory.h"

namespace app {

// One offer of a category's carousel: the outlet and the offer's title over its picture; a tap
// opens it.
class OffersCellViewModel final : public HorizontalListItemViewModelType {
public:
    // A failing picture becomes the category's placeholder (the retail one for unknown offers).
    OffersCellViewModel(std::string title, std::string subTitle, domain::OfferCategory category,
                        const rx::Observable<foundation::Data>& imageData, rx::Action<rx::Unit, rx::Unit> action);

    std::string title() const override { return title_; }
    std::optional<std::string> subtitle() const override { return subtitle_; }
    rx::Observable<foundation::Data> imageData() const override { return imageData_; }
    rx::Action<rx::Unit, rx::Unit> action() const override { return action_; }
    const rx::Variable<HorizontalCellStyle>& cellStyle() const override { return cellStyle_; }

private:
    std::string title_;
    std::string subtitle_;
    rx::Observable<foundation::Data> imageData_;
    rx::Action<rx::Unit, rx::Unit> action_;
    rx::Variable<HorizontalCellStyle> cellStyle_{HorizontalCellStyle::subTitled};
};

}  // namespace app
