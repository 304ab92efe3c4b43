#pragma once

#include "Foundation/Data.h"

#include "PhoneUI/Graphics/Image.h"

#include "Rx/Observer.h"

#include <functional>
#include <optional>

namespace ui {
class ImageView;
}

namespace app {

struct PictureFade {
    static constexpr double duration = 0.25;
};

using PictureDecoder = std::function<std::optional<ui::Image>(const foundation::Data&)>;

// The picture of `view` from encoded bytes, while the view lives: each picture, decoded by
// `decode` (by default as they come, on the delivering thread), fades in over the last one in
// `fadeDuration` seconds on the main thread; bytes that are no picture clear the view.
rx::AnyObserver<foundation::Data> picture(ui::ImageView* view, double fadeDuration = PictureFade::duration,
                                          PictureDecoder decode = {});

}  // namespace app
