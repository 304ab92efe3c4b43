#pragma once

#include "PhoneUI/Graphics/Image.h"
#include "PhoneUI/Text/AttributedString.h"
#include "PhoneUI/Views/Button.h"

#include "Rx/Action.h"
#include "Rx/Binder.h"
#include "Rx/Disposables/Disposable.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <QPointF>

#include <optional>
#include <string>

namespace ui {
class ActivityIndicator;
class ImageView;
class Label;
class ScrollView;
class SegmentedControl;
class TextField;
class View;
} // namespace ui

// The reactive side of the views. Sinks apply each value on the main
// scheduler while the view lives; sources end when their view is destroyed.
// Sources named current... give the present value first, then each change.
namespace ui::reactive {

rx::Binder<bool> isHidden(View* view);
rx::Binder<double> alpha(View* view);
rx::Binder<bool> isUserInteractionEnabled(View* view);
rx::Binder<bool> isEnabled(Control* control);
rx::Binder<bool> isSelected(Control* control);

rx::Binder<std::optional<std::string>> text(Label* label);
// The same for streams of plain texts, where none means empty.
rx::Binder<std::string> plainText(Label* label);
rx::Binder<std::optional<AttributedString>> attributedText(Label* label);

rx::Binder<std::optional<std::string>> title(Button* button, ControlState state = ControlState::normal);
rx::Binder<std::optional<AttributedString>> attributedTitle(Button* button, ControlState state = ControlState::normal);
rx::Binder<std::optional<Image>> image(Button* button, ControlState state = ControlState::normal);

rx::Binder<std::optional<Image>> image(ImageView* view);
// The same, each image fading in over the last in `crossFadeDuration` seconds.
rx::Binder<std::optional<Image>> image(ImageView* view, double crossFadeDuration);
rx::Binder<bool> isAnimating(ActivityIndicator* indicator);

rx::Binder<std::string> text(TextField* field);
rx::Binder<std::optional<AttributedString>> attributedPlaceholder(TextField* field);
rx::Binder<bool> isSecureTextEntry(TextField* field);

rx::Binder<int> selectedSegmentIndex(SegmentedControl* control);

// Every `event` of the control.
rx::Observable<rx::Unit> controlEvent(Control* control, ControlEvent event);
// Every tap (touch up inside).
rx::Observable<rx::Unit> tap(Button* button);
// The field's text now, then after every edit by the user.
rx::Observable<std::string> currentText(TextField* field);
// The content offset now, then every change.
rx::Observable<QPointF> currentContentOffset(ScrollView* scroll);
// The selected segment now, then every change made by a tap.
rx::Observable<int> currentSelectedSegmentIndex(SegmentedControl* control);

// Binds a command to a button: the button is enabled only while the action
// is, and a tap runs it. Dispose to unbind.
template <class Element>
[[nodiscard]] rx::Disposable bindAction(Button* button, const rx::Action<rx::Unit, Element>& action)
{
    auto enabled = action.enabled().bind(isEnabled(button));
    auto taps = tap(button).bind(action.inputs());
    return rx::Disposable::create([enabled, taps] {
        enabled.dispose();
        taps.dispose();
    });
}

} // namespace ui::reactive
