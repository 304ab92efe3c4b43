/*
 * Checks that Keyboard turns input-method visibility and frame reports into willShow and willHide
 * notifications carrying start and end frames. Repeated reports and hide reports while already
 * hidden must produce nothing. Once the dispose bag ends the subscriptions, later changes must
 * reach no subscriber.
 */
#include "PhoneUI/Services/Keyboard.h"

#include "Rx/Disposables/DisposeBag.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ui::KeyboardNotification;

TEST(Keyboard, InputMethodChangesBecomeShowAndHideNotifications)
{
    std::vector<KeyboardNotification> shown, hidden;
    {
        rx::DisposeBag bag;
        ui::Keyboard::willShow().subscribe([&](const KeyboardNotification& n) { shown.push_back(n); }).disposed(bag);
        ui::Keyboard::willHide().subscribe([&](const KeyboardNotification& n) { hidden.push_back(n); }).disposed(bag);

        const QRectF keyboard(0, 628, 390, 216), taller(0, 578, 390, 266);
        ui::Keyboard::inputMethodChanged(true, keyboard);
        ui::Keyboard::inputMethodChanged(true, keyboard);  // no move, no notification
        ui::Keyboard::inputMethodChanged(true, taller);    // another keyboard
        ui::Keyboard::inputMethodChanged(false, taller);
        ui::Keyboard::inputMethodChanged(false, QRectF());  // already hidden
        // Coming and going, the keyboard is just below the screen, at its size.
        const QRectF below(0, 844, 390, 216), tallerBelow(0, 844, 390, 266);
        // The first show starts below the screen at the keyboard's size; the resize while shown is
        // a second willShow from the old frame to the new one.
        EXPECT_EQ(shown, (std::vector<KeyboardNotification>{{below, keyboard}, {keyboard, taller}}));
        EXPECT_EQ(hidden, (std::vector<KeyboardNotification>{{taller, tallerBelow}}));
    }
    // Nothing reaches ended subscriptions.
    ui::Keyboard::inputMethodChanged(true, QRectF(0, 0, 10, 10));
    EXPECT_EQ(shown.size(), 2u);
}

} // namespace
