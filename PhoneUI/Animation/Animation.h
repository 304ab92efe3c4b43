#pragma once

#include <QObject>

#include <cstddef>
#include <functional>

namespace ui {

enum class AnimationCurve { easeInOut, easeIn, easeOut, linear };

// Time-driven changes on the Qt event loop. Every running animation can be
// brought to its end at once, which is how tests see final states without
// waiting.
class Animation {
public:
    using Step = std::function<void(double progress)>;
    // finished is false when the animation was cancelled before its end.
    using Completion = std::function<void(bool finished)>;

    // Calls step with the eased progress from 0 to 1 over duration seconds,
    // then completion(true). Ends without its completion when owner goes
    // first, since the completion may touch the owner. An animation started
    // with the same owner and key cancels the running one (completion(false)).
    static void run(QObject* owner, const char* key, double duration, Step step, Completion completion = {},
        AnimationCurve curve = AnimationCurve::easeInOut);

    // Cancels the owner's animation under key, if any.
    static void cancel(QObject* owner, const char* key);
    // Brings every running animation to its end, completions included.
    static void finishAll();
    static std::size_t runningCount();
};

} // namespace ui
