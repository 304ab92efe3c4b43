#include "PhoneUI/Services/Keyboard.h"

#include "Rx/Subjects/PublishSubject.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace ui {

namespace {

struct State {
    rx::PublishSubject<KeyboardNotification> willShow;
    rx::PublishSubject<KeyboardNotification> willHide;
    QRectF shown;
    bool watching = false;
};

State& state()
{
    static State s;
    return s;
}

// Follows the input method once there is a GUI application to ask.
void watchInputMethod()
{
    State& s = state();
    if (s.watching || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QInputMethod* method = QGuiApplication::inputMethod();
    if (!method)
        return;
    s.watching = true;
    auto report = [method] { Keyboard::inputMethodChanged(method->isVisible(), method->keyboardRectangle()); };
    QObject::connect(method, &QInputMethod::visibleChanged, method, report);
    QObject::connect(method, &QInputMethod::keyboardRectangleChanged, method, report);
}

// A keyboard slides in from, and out to, just below the bottom of the
// screen, where its frame keeps its full size.
QRectF offScreen(const QRectF& frame)
{
    return frame.translated(0, frame.height());
}

} // namespace

rx::Observable<KeyboardNotification> Keyboard::willShow()
{
    watchInputMethod();
    return state().willShow.asObservable();
}

rx::Observable<KeyboardNotification> Keyboard::willHide()
{
    watchInputMethod();
    return state().willHide.asObservable();
}

void Keyboard::inputMethodChanged(bool visible, const QRectF& frame)
{
    State& s = state();
    const QRectF previous = s.shown;
    if (visible && !frame.isEmpty()) {
        if (frame == previous)
            return;
        s.shown = frame;
        s.willShow.onNext(KeyboardNotification{previous.isEmpty() ? offScreen(frame) : previous, frame});
    } else if (!previous.isEmpty()) {
        s.shown = QRectF();
        s.willHide.onNext(KeyboardNotification{previous, offScreen(previous)});
    }
}

} // namespace ui
