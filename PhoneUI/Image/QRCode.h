#pragma once

#include <QImage>

#include <optional>
#include <string_view>

namespace ui {

// Error-correction level of a QR symbol, lowest to highest.
enum class QRErrorCorrection { L, M, Q, H };

// The QR symbol of the text's UTF-8 bytes (8-bit mode) with a one-module
// quiet zone, scaled to dimension x dimension pixels without smoothing so
// that module edges stay sharp. Nothing when the text is empty or does not
// fit a symbol, or the dimension is not positive.
std::optional<QImage> qrCodeImage(
    std::string_view text, double dimension, QRErrorCorrection level = QRErrorCorrection::H);

} // namespace ui
