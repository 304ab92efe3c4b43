#pragma once

#include "PhoneUI/Views/View.h"

#include "Rx/Disposables/DisposeBag.h"

namespace ui {

// A view bound to a model. It owns the subscriptions of its bindings, in `disposeBag_`, and ends
// them as it goes, before its subviews are destroyed, so that no callback reaches a half-gone view.
class BoundView : public View {
public:
    using View::View;
    ~BoundView() override { disposeBag_ = rx::DisposeBag(); }

protected:
    rx::DisposeBag disposeBag_;
};

}  // namespace ui
