#pragma once

#include "Rx/Observable.h"

#include <QRectF>

namespace ui {

struct KeyboardNotification {
    // The keyboard's frame before and after its move, in window points. A
    // keyboard coming or going is just below the screen at that end, at its
    // full size, so either frame gives its height.
    QRectF frameBegin;
    QRectF frameEnd;
    friend bool operator==(const KeyboardNotification&, const KeyboardNotification&) = default;
};

// The on-screen keyboard's will-show and will-hide notifications, read
// from Qt's input method. A desktop without a soft keyboard posts none.
class Keyboard {
public:
    // Only notifications posted after subscribing; they never end.
    static rx::Observable<KeyboardNotification> willShow();
    static rx::Observable<KeyboardNotification> willHide();

    // Turns what the input method reports into notifications: appearing or
    // changing frame is a will-show, going away a will-hide.
    static void inputMethodChanged(bool visible, const QRectF& frame);
};

} // namespace ui
