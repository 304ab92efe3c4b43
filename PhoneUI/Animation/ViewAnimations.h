#pragma once

#include "PhoneUI/Animation/Animation.h"

namespace ui {

class View;

// Fades the view from its alpha now to `alpha`. A second fade of the same
// view cancels the first (its completion gets false).
void animateAlpha(View& view, double alpha, double duration, Animation::Completion completion = {});

enum class ViewTransition { flipFromLeft, flipFromRight, crossDissolve };

// Shows `to` where `from` is, in the same superview and frame, turning or
// fading from one to the other; `from` ends hidden but stays in place, so
// that it can come back the same way. The flips approximate a card turning
// about its vertical axis.
void transition(View& from, View& to, double duration, ViewTransition style, Animation::Completion completion = {});

} // namespace ui
