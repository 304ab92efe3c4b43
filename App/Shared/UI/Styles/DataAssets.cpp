/*
 * Reads app resources under the data prefix of Qt's resource system into Data. The placeholder
 * pictures are kept in function-local statics, so each is read at most once per run, and
 * offerPlaceholderImageData picks one of them by category.
 */
#include "App/Shared/UI/Styles/DataAssets.h"

#include <QFile>
#include <QString>

namespace app::NSDataAsset {

std::optional<foundation::Data> named(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    // The name sits between a fixed prefix and a .png suffix, so named("x") reads :/data/x.png.
    QFile file(QStringLiteral(":/data/") + QString::fromUtf8(name.data(), qsizetype(name.size()))
               + QStringLiteral(".png"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return foundation::Data(bytes.constData(), std::size_t(bytes.size()));
}

namespace VT {
const std::optional<foundation::Data>& loungePlaceholderImageData()
{
    static const auto asset = named("loungePlaceholderData");
    return asset;
}
const std::optional<foundation::Data>& spaOfferPlaceholderImageData()
{
    static const auto asset = named("spaOfferPlaceholderData");
    return asset;
}
const std::optional<foundation::Data>& retailOfferPlaceholderImageData()
{
    static const auto asset = named("retailOfferPlaceholderData");
    return asset;
}
const std::optional<foundation::Data>& diningOfferPlaceholderImageData()
{
    static const auto asset = named("diningOfferPlaceholderData");
    return asset;
}
}  // namespace VT

const std::optional<foundation::Data>& offerPlaceholderImageData(domain::OfferCategory category)
{
    switch (category) {
    case domain::OfferCategory::spa:
        return VT::spaOfferPlaceholderImageData();
    case domain::OfferCategory::dining:
        return VT::diningOfferPlaceholderImageData();
    case domain::OfferCategory::retail:
    // Retail and unknown fall through to the fallback after the switch, which any value outside
    // the listed cases also reaches.
    case domain::OfferCategory::unknown:
        break;
    }
    return VT::retailOfferPlaceholderImageData();
}

}  // namespace app::NSDataAsset
