#pragma once

// The offer screens as a member meets them: a signed-in member, offers with pictures (one without)
// and screens pushed on the home tab; with the helpers that read what they show.
#include "App/Tests/Navigator/Entities.h"
#include "App/Tests/Support/OfferEntities.h"
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/Navigator/ScreenNavigatorType.h"

#include "PhoneUI/Testing/QRDecode.h"
#include "PhoneUI/Views/Label.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <stdexcept>
#include <string>

namespace app::testing {

class OfferScreenFixture : public ScreenFixture {
protected:
    // A picture as the data services deliver it: PNG bytes.
    static foundation::Data picture(QColor from, QColor to)
    {
        QImage image(640, 360, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 640, 360);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        painter.fillRect(image.rect(), gradient);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return foundation::Data(bytes.constData(), std::size_t(bytes.size()));
    }

    // What a scanner reads from the view as drawn.
    static std::string scan(QWidget& view) { return ui::test::decodeQR(view.grab().toImage()); }

    static std::string text(QWidget* view)
    {
        auto* label = dynamic_cast<ui::Label*>(view);
        if (!label || !label->attributedText())
            return label && label->text() ? *label->text() : std::string();
        return label->attributedText()->string();
    }

    static domain::OfferData offerAt(const std::string& id, domain::OfferCategory category, const std::string& outlet,
                                     const std::string& title)
    {
        const auto base = detailedOffer(id, category);
        return domain::OfferData(domain::OutletOffer("OUT-" + id, id, true), detailedOutlet("OUT-" + id, outlet),
                                 domain::Offer(id, title, base.offerDescription(), base.policies(), base.type(),
                                               base.redemptionInstructions(), "", 20, category, foundation::Date(),
                                               foundation::Date(), true));
    }

    void SetUp() override
    {
        ScreenFixture::SetUp();
        services->authentication->state.onNext(domain::AuthenticationState::authenticated(memberProfile(true)));
        services->offers->onOfferImages = [](const std::string& offerId) {
            return rx::Observable<std::vector<domain::OfferImage>>::just(
                {domain::OfferImage("I-" + offerId, "https://pictures.example/" + offerId + ".png", offerId, 1)});
        };
        services->images->onData = [this](const foundation::URL& url) {
            // One offer has no picture to give: its row shows the category's placeholder.
            if (url.absoluteString().find("F2") != std::string::npos)
                return rx::Observable<foundation::Data>::error(std::make_exception_ptr(std::runtime_error("gone")));
            return rx::Observable<foundation::Data>::just(brandPicture);
        };
    }
    // A screen of the home tab, as reached from an airport's page, on screen before it is tapped.
    void showPushed(app::ScreenNavigatorType& navigator)
    {
        show(std::make_shared<ui::ViewController>());
        push(navigator);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    const foundation::Data brandPicture = picture(QColor(0x84, 0x71, 0x28), QColor(0x36, 0x35, 0x34));
};

}  // namespace app::testing
