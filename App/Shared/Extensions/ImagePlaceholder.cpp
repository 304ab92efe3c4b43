/*
 * Wraps the stream in catchError. The placeholder is captured by value, so the caller's optional
 * need not outlive the returned stream.
 */
#include "App/Shared/Extensions/ImagePlaceholder.h"

#include "Rx/Operators/CatchError.h"

namespace app {

rx::Observable<foundation::Data> replacingFailure(const rx::Observable<foundation::Data>& images,
                                                  const std::optional<foundation::Data>& placeholder)
{
    // Pictures sent before the failure are kept; only the failure itself is replaced.
    return images.catchError([placeholder](std::exception_ptr) {
        return placeholder ? rx::Observable<foundation::Data>::just(*placeholder)
                           : rx::Observable<foundation::Data>::empty();
    });
}

}  // namespace app
