/*
 * Wraps an image-view binding in an observer of bytes, decoding each element before handing it on.
 */
#include "App/Shared/UI/Extensions/PictureBinder.h"

#include "PhoneUI/Reactive/Bindings.h"

namespace app {

rx::AnyObserver<foundation::Data> picture(ui::ImageView* view, double fadeDuration, PictureDecoder decode)
{
    // Without a decoder, the bytes are decoded directly as an image.
    if (!decode)
        decode = [](const foundation::Data& bytes) { return ui::Image::fromData(bytes.vector()); };
    const auto shown = ui::reactive::image(view, fadeDuration);
    return rx::AnyObserver<foundation::Data>(
        [shown, decode = std::move(decode)](const rx::Event<foundation::Data>& event) {
            // Only elements pass; an error or completion never reaches the image binding.
            if (event.isNext())
                shown.onNext(decode(*event.element()));
        });
}

}  // namespace app
