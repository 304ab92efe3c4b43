/*
 * Declares the model of one lounge row: a name, a picture stream and the command a tap runs. All
 * three are fixed at construction and handed out unchanged by the getters.
 */
#pragma once

#include "App/UI/LoungesList/LoungesListViewModelType.h"

namespace app {

class LoungeListCellViewModel final : public LoungeListCellViewModelType {
public:
    // A failing picture becomes the lounge placeholder, or just ends without one.
    LoungeListCellViewModel(std::string title, const rx::Observable<foundation::Data>& imageData,
                            rx::Action<rx::Unit, rx::Unit> action);

    // The returned reference points into the model and is valid only while the model lives.
    const std::string& title() const override { return title_; }
    rx::Observable<foundation::Data> imageData() const override { return imageData_; }
    rx::Action<rx::Unit, rx::Unit> action() const override { return action_; }

private:
    std::string title_;
    rx::Observable<foundation::Data> imageData_;
    rx::Action<rx::Unit, rx::Unit> action_;
};

}  // namespace app
