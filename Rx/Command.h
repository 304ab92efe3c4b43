#pragma once

#include "Rx/Action.h"
#include "Rx/Unit.h"

#include <type_traits>
#include <utility>

namespace rx {

// A command whose work is done at once, as it is started, and which gives nothing back: each
// execution ends as soon as `work` has run. `work` takes the input, or nothing. A command that
// does nothing once its owner is gone runs a guarded work: rx::command(rx::weakly(this, ...)).
template <class Input = Unit, class Work>
Action<Input, Unit> command(Work work)
{
    // A work that gives something back belongs in an rx::Action, where its result is not lost.
    if constexpr (std::is_invocable_v<const Work&, const Input&>)
        static_assert(std::is_void_v<std::invoke_result_t<const Work&, const Input&>>,
                      "rx::command: the work returns a value; make an rx::Action of it");
    else
        static_assert(std::is_void_v<std::invoke_result_t<const Work&>>,
                      "rx::command: the work returns a value; make an rx::Action of it");
    return Action<Input, Unit>([work = std::move(work)](const Input& input) {
        if constexpr (std::is_invocable_v<const Work&, const Input&>)
            work(input);
        else
            work();
        return Observable<Unit>::empty();
    });
}

}  // namespace rx
