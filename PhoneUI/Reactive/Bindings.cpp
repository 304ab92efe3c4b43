#include "PhoneUI/Reactive/Bindings.h"

#include "PhoneUI/Reactive/Sources.h"

#include "PhoneUI/Views/ActivityIndicator.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/ScrollView.h"
#include "PhoneUI/Views/SegmentedControl.h"
#include "PhoneUI/Views/TextField.h"

#include "Rx/Schedulers/MainScheduler.h"

namespace ui::reactive {

namespace detail {

namespace {

class ViewScheduler final : public rx::Scheduler {
public:
    rx::TimeInterval now() const override { return rx::MainScheduler::instance()->now(); }
    rx::Disposable schedule(std::function<void()> action) override
    {
        if (!rx::MainScheduler::isMainThread())
            return rx::MainScheduler::instance()->schedule(std::move(action));
        action();
        return rx::Disposable();
    }
    rx::Disposable scheduleRelative(rx::TimeInterval dueTime, std::function<void()> action) override
    {
        return rx::MainScheduler::instance()->scheduleRelative(dueTime, std::move(action));
    }
    bool isSerial() const override { return true; }
};

} // namespace

rx::SchedulerPtr viewScheduler()
{
    static const auto scheduler = std::make_shared<ViewScheduler>();
    return scheduler;
}

} // namespace detail

using detail::sink;
using detail::source;

rx::Binder<bool> isHidden(View* view)
{
    return sink<bool>(view, [](View& v, bool hidden) { v.setHidden(hidden); });
}

rx::Binder<double> alpha(View* view)
{
    return sink<double>(view, [](View& v, double value) { v.setAlpha(value); });
}

rx::Binder<bool> isUserInteractionEnabled(View* view)
{
    return sink<bool>(view, [](View& v, bool enabled) { v.setUserInteractionEnabled(enabled); });
}

rx::Binder<bool> isEnabled(Control* control)
{
    return sink<bool>(control, [](Control& c, bool enabled) { c.setEnabled(enabled); });
}

rx::Binder<bool> isSelected(Control* control)
{
    return sink<bool>(control, [](Control& c, bool selected) { c.setSelected(selected); });
}

rx::Binder<std::optional<std::string>> text(Label* label)
{
    return sink<std::optional<std::string>>(label, [](Label& l, const auto& value) { l.setText(value); });
}

rx::Binder<std::string> plainText(Label* label)
{
    return sink<std::string>(label, [](Label& l, const std::string& value) { l.setText(value); });
}

rx::Binder<std::optional<AttributedString>> attributedText(Label* label)
{
    return sink<std::optional<AttributedString>>(label, [](Label& l, const auto& value) { l.setAttributedText(value); });
}

rx::Binder<std::optional<std::string>> title(Button* button, ControlState state)
{
    return sink<std::optional<std::string>>(button, [state](Button& b, const auto& value) { b.setTitle(value, state); });
}

rx::Binder<std::optional<AttributedString>> attributedTitle(Button* button, ControlState state)
{
    return sink<std::optional<AttributedString>>(
        button, [state](Button& b, const auto& value) { b.setAttributedTitle(value, state); });
}

rx::Binder<std::optional<Image>> image(Button* button, ControlState state)
{
    return sink<std::optional<Image>>(button, [state](Button& b, const auto& value) { b.setImage(value, state); });
}

rx::Binder<std::optional<Image>> image(ImageView* view)
{
    return sink<std::optional<Image>>(view, [](ImageView& v, const auto& value) { v.setImage(value); });
}

rx::Binder<std::optional<Image>> image(ImageView* view, double crossFadeDuration)
{
    return sink<std::optional<Image>>(
        view, [crossFadeDuration](ImageView& v, const auto& value) { v.setImage(value, crossFadeDuration); });
}

rx::Binder<bool> isAnimating(ActivityIndicator* indicator)
{
    return sink<bool>(indicator, [](ActivityIndicator& i, bool animating) {
        animating ? i.startAnimating() : i.stopAnimating();
    });
}

rx::Binder<std::string> text(TextField* field)
{
    return sink<std::string>(field, [](TextField& f, const std::string& value) {
        if (f.text() != value)
            f.setText(value);
    });
}

rx::Binder<std::optional<AttributedString>> attributedPlaceholder(TextField* field)
{
    return sink<std::optional<AttributedString>>(
        field, [](TextField& f, const auto& value) { f.setAttributedPlaceholder(value); });
}

rx::Binder<bool> isSecureTextEntry(TextField* field)
{
    return sink<bool>(field, [](TextField& f, bool secure) { f.setSecureTextEntry(secure); });
}

rx::Binder<int> selectedSegmentIndex(SegmentedControl* control)
{
    return sink<int>(control, [](SegmentedControl& c, int index) { c.setSelectedSegmentIndex(index); });
}

rx::Observable<rx::Unit> controlEvent(Control* control, ControlEvent event)
{
    return source<rx::Unit>(control, [event](Control& c, rx::AnyObserver<rx::Unit> observer) {
        const int token = c.addAction(event, [observer] { observer.onNext(rx::Unit{}); });
        return std::function<void()>(weakly(&c, [token](Control& c) { c.removeAction(token); }));
    });
}

rx::Observable<rx::Unit> tap(Button* button)
{
    return controlEvent(button, ControlEvent::touchUpInside);
}

rx::Observable<std::string> currentText(TextField* field)
{
    return source<std::string>(field, [](TextField& f, rx::AnyObserver<std::string> observer) {
        observer.onNext(f.text());
        const int token = f.addAction(ControlEvent::editingChanged,
                                      weakly(&f, [observer](TextField& f) { observer.onNext(f.text()); }));
        return std::function<void()>(weakly(&f, [token](TextField& f) { f.removeAction(token); }));
    });
}

rx::Observable<QPointF> currentContentOffset(ScrollView* scroll)
{
    return source<QPointF>(scroll, [](ScrollView& s, rx::AnyObserver<QPointF> observer) {
        observer.onNext(s.contentOffset());
        const int token = s.addOffsetObserver([observer](QPointF offset) { observer.onNext(offset); });
        return std::function<void()>(weakly(&s, [token](ScrollView& s) { s.removeOffsetObserver(token); }));
    });
}

rx::Observable<int> currentSelectedSegmentIndex(SegmentedControl* control)
{
    return source<int>(control, [](SegmentedControl& c, rx::AnyObserver<int> observer) {
        observer.onNext(c.selectedSegmentIndex());
        const int token =
            c.addAction(ControlEvent::valueChanged,
                        weakly(&c, [observer](SegmentedControl& c) { observer.onNext(c.selectedSegmentIndex()); }));
        return std::function<void()>(weakly(&c, [token](SegmentedControl& c) { c.removeAction(token); }));
    });
}

} // namespace ui::reactive
