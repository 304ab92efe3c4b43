/*
 * Renders text as a QR symbol image. The text's bytes go to libqrencode, which is loaded at run
 * time on first use. Each dark module of the returned square becomes a black pixel in a grayscale
 * image with a white border, and that image is then scaled to the requested side. The library's
 * two entry points are resolved once and kept in a function-local static, and each encoded code
 * goes back to the library's free function through a unique_ptr deleter.
 */
#include "PhoneUI/Image/QRCode.h"

#include "Foundation/SharedLibrary.h"

#include <qrencode.h>

#include <cmath>
#include <iostream>
#include <memory>

namespace ui {

namespace {

// Quiet-zone width in modules on each side; the image grows by twice this.
constexpr int kQuietZone = 1;

QRecLevel toLevel(QRErrorCorrection level)
{
    switch (level) {
    case QRErrorCorrection::L:
        return QR_ECLEVEL_L;
    case QRErrorCorrection::M:
        return QR_ECLEVEL_M;
    case QRErrorCorrection::Q:
        return QR_ECLEVEL_Q;
    case QRErrorCorrection::H:
        return QR_ECLEVEL_H;
    }
    // Reached only for a value outside the four enumerators, which falls back to the highest
    // level.
    return QR_ECLEVEL_H;
}

// libqrencode, opened when the first code is drawn: no launch shows one.
struct Encoder {
    decltype(&::QRcode_encodeData) encodeData;
    decltype(&::QRcode_free) free;
};

const Encoder& encoder()
{
    // The lambda runs on the first call only; if it throws, the static stays uninitialised and the
    // next call tries again.
    static const Encoder functions = [] {
        const foundation::SharedLibrary library(VELTORA_LIBQRENCODE_SONAME);
        Encoder encoder{};
        library.resolve(encoder.encodeData, "QRcode_encodeData");
        library.resolve(encoder.free, "QRcode_free");
        return encoder;
    }();
    return functions;
}

struct CodeDeleter {
    void operator()(QRcode* code) const { encoder().free(code); }
};

} // namespace

std::optional<QImage> qrCodeImage(std::string_view text, double dimension, QRErrorCorrection level)
{
    // Rounds to whole pixels: 0.4 rounds to 0 and is refused, 0.6 gives 1.
    const int side = static_cast<int>(std::lround(dimension));
    // The negated comparison also refuses NaN, since every comparison with NaN is false.
    if (!(dimension > 0) || side <= 0)
        return std::nullopt;

    const Encoder* qr = nullptr;
    // A library that cannot be opened or resolved is reported on stderr and yields nothing instead
    // of throwing to the caller.
    try {
        qr = &encoder();
    } catch (const foundation::SharedLibraryError& error) {
        std::cerr << "QR codes: " << error.what() << '\n';
        return std::nullopt;
    }
    // libqrencode refuses an empty message; that gives nothing, like text too long.
    std::unique_ptr<QRcode, CodeDeleter> code(qr->encodeData(
        static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, toLevel(level)));
    // Version 0 above lets the library pick the smallest symbol that fits; a null result or
    // non-positive width yields nothing.
    if (!code || code->width <= 0)
        return std::nullopt;

    // Example: a 21-module symbol gives a 23 x 23 image with a quiet zone of 1.
    const int modules = code->width + 2 * kQuietZone;
    QImage symbol(modules, modules, QImage::Format_Grayscale8);
    symbol.fill(255);
    for (int y = 0; y < code->width; ++y) {
        uchar* row = symbol.scanLine(y + kQuietZone);
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit of each module byte marks it dark.
            if (code->data[y * code->width + x] & 1)
                row[x + kQuietZone] = 0;
        }
    }
    // Nearest-neighbour scaling keeps modules as hard blocks: 23 modules scaled to 230 pixels make
    // each module 10 pixels square.
    return symbol.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace ui
