// The card's sides and its lines as views on their own: sizes in normal and compact form, colours
// and identifiers, and the QR code read back to the member's barcode.
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Tests/Card/CardFakes.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ViewTesting.h"
#include "App/UI/Card/CardViewModel.h"
#include "App/UI/Card/DMCBasicView.h"
#include "App/UI/Card/DMCDetailView.h"
#include "App/UI/Card/DMCInfoViewModel.h"
#include "PhoneUI/Testing/QRDecode.h"

#include "Foundation/Region.h"
#include "Foundation/Testing/TemporaryDirectory.h"

#include "Rx/Schedulers/MainScheduler.h"

#include "PhoneUI/Testing/UITest.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

// Each test gets fresh fakes, region and pass folder, so a profile pushed in one test never
// reaches another.
class CardViewTests : public ::testing::Test {
protected:
    // Builds a new view model over the fakes on every call, so each view in a loop has its own;
    // passes are stored in the temporary folder.
    std::shared_ptr<app::CardViewModel> makeViewModel()
    {
        return app::CardViewModel::make(profileUseCase, loginUseCase, packageUseCase, webUseCase, navigator, false,
                                        rx::MainScheduler::instance(),
                                        std::make_shared<app::MembershipPassLibrary>(passFolder.path().string()));
    }
    template <class T>
    T* find(QWidget& root, const std::string& identifier)
    {
        return ui::test::findView<T>(identifier, &root);
    }

    AppTables tables;
    // Pins British English and UTC for the fixture's lifetime, so text and dates do not depend on
    // the machine.
    foundation::ScopedRegion region{foundation::Region{"en_GB", "UTC"}};
    std::shared_ptr<FakeProfileUseCase> profileUseCase = std::make_shared<FakeProfileUseCase>();
    std::shared_ptr<FakeLoginUseCase> loginUseCase = std::make_shared<FakeLoginUseCase>();
    std::shared_ptr<FakePackageUseCase> packageUseCase = std::make_shared<FakePackageUseCase>();
    std::shared_ptr<FakeWebViewUseCase> webUseCase = std::make_shared<FakeWebViewUseCase>();
    std::shared_ptr<RecordingCardNavigator> navigator = std::make_shared<RecordingCardNavigator>();
    foundation::testing::TemporaryDirectory passFolder;
};

// Expected layout of one form of the back, in pixels: the QR side, the gap from the QR to the name
// row, the gap between rows, and the logo's size.
struct BackCase {
    bool isCompact;
    int qrSide, firstRowGap, rowGap, logoWidth, logoHeight;
};

TEST_F(CardViewTests, TheBackTakesItsNormalOrCompactSizesAndItsQRCodeReadsBackToTheBarcode)
{
    for (const auto& c : {BackCase{false, 140, 24, 16, 190, 16}, BackCase{true, 100, 18, 12, 166, 14}}) {
        SCOPED_TRACE(c.isCompact ? "compact" : "normal");
        app::DMCDetailView back(makeViewModel(), c.isCompact);
        layOut(back, QSize(358, 700));
        auto* qr = find<ui::ImageView>(back, "qrCodeDetailDMC");
        auto* logo = find<ui::ImageView>(back, "veltoraDetailDMC");
        // The identifier is on the row's title label, so the row is its parent widget; gaps are
        // measured between rows, not labels.
        auto* name = find<ui::View>(back, "Member Name")->parentWidget();
        auto* number = find<ui::View>(back, "Membership Number")->parentWidget();
        EXPECT_EQ(qr->geometry().size(), QSize(c.qrSide, c.qrSide));
        EXPECT_EQ(logo->geometry().size(), QSize(c.logoWidth, c.logoHeight));
        // QRect::bottom() is top + height - 1, so one more is subtracted to count the empty pixel
        // rows between: a QR ending at 139 and a name row starting at 164 give 24.
        EXPECT_EQ(name->geometry().top() - qr->geometry().bottom() - 1, c.firstRowGap);
        EXPECT_EQ(number->geometry().top() - name->geometry().bottom() - 1, c.rowGap);
        // A 48 by 48 button 16 pixels from the right edge and 8 from the bottom: x = 358 - 16 - 48
        // = 294, y = 700 - 8 - 48 = 644.
        EXPECT_EQ(find<ui::Button>(back, "flipDetailDMC")->geometry(), QRect(358 - 16 - 48, 700 - 8 - 48, 48, 48));
        ASSERT_TRUE(qr->image().has_value());
        // Decodes the picture rendered at the QR's own size and scale 1, so what each form
        // actually draws is what is read.
        EXPECT_EQ(ui::test::decodeQR(qr->image()->toQImage(QSizeF(c.qrSide, c.qrSide), 1, false)), "LP-0001");
    }
}

TEST_F(CardViewTests, WithoutAValidCodeTheBackShowsTheExpiredPicture)
{
    // An empty barcode and a missing one must both give the expired picture.
    for (const std::optional<std::string>& barcode : {std::optional<std::string>(""), std::optional<std::string>()}) {
        ProfileFields fields;
        fields.dmcBarcode = barcode;
        // Published before the view is made, so the view is expected to reflect this profile's
        // barcode from the start.
        profileUseCase->profiles.onNext(fields.profile());
        app::DMCDetailView back(makeViewModel(), false);
        EXPECT_EQ(find<ui::ImageView>(back, "qrCodeDetailDMC")->image(), app::UIImage::VT::expiredDMCQR());
    }
}

TEST_F(CardViewTests, ALineShowsItsTitleInTheErrorColourOnlyWhenFlaggedAndKeepsItsValueOnNone)
{
    rx::PublishSubject<std::optional<std::string>> values;
    app::DMCInfoView error(std::make_shared<app::DMCInfoViewModel>("Expiry Date", values.asObservable(), true), false);
    app::DMCInfoView plain(std::make_shared<app::DMCInfoViewModel>("Member Name", values.asObservable()), true);
    // The second value is none, and the value label must still read "EXPIRED" after it.
    values.onNext(std::string("EXPIRED"));
    values.onNext(std::nullopt);
    // Only the labels carry identifiers: the title label's is the title, the value label's is the
    // title plus "-Value".
    EXPECT_EQ(error.accessibilityIdentifier(), "");
    EXPECT_EQ(error.titleLabel().accessibilityIdentifier(), "Expiry Date");
    EXPECT_EQ(error.valueLabel().accessibilityIdentifier(), "Expiry Date-Value");
    // Only the line made with true as its third argument colours its title as an error; the other
    // stays primary.
    EXPECT_EQ(error.titleLabel().attributedText()->attributes(0).foregroundColor, app::UIColor::VT::error());
    EXPECT_EQ(plain.titleLabel().attributedText()->attributes(0).foregroundColor, app::UIColor::VT::primary());
    EXPECT_EQ(error.valueLabel().attributedText()->string(), "EXPIRED");
    EXPECT_EQ(error.valueLabel().attributedText()->attributes(0).foregroundColor, app::UIColor::VT::dmcInfo());
}

TEST_F(CardViewTests, TheFrontPutsTheNumberCloserOnACompactCard)
{
    // Same row-gap measure as on the back: 16 pixels normally, 8 on a compact card.
    for (const auto& [isCompact, gap] : {std::pair{false, 16}, std::pair{true, 8}}) {
        app::DMCBasicView front(makeViewModel(), isCompact);
        layOut(front, QSize(358, 700));
        auto* name = find<ui::View>(front, "Member Name")->parentWidget();
        auto* number = find<ui::View>(front, "Membership Number")->parentWidget();
        EXPECT_EQ(number->geometry().top() - name->geometry().bottom() - 1, gap);
    }
}

TEST_F(CardViewTests, TheExpiredLinkUnderlinesItsWholeHeadAndSpacesOnlyItsTail)
{
    const auto text = app::DMCBasicView::expiredLinkText();
    // "Please update your info" fills indices 0 to 22; index 23 is the space before "on", the
    // first character of the tail.
    EXPECT_EQ(text.string(), "Please update your info on our website.");
    for (std::size_t i : {std::size_t(0), std::size_t(22)}) {
        EXPECT_EQ(text.attributes(i).underlineStyle, ui::UnderlineStyle::single) << i;
        EXPECT_FALSE(text.attributes(i).kern.has_value()) << i;
    }
    EXPECT_FALSE(text.attributes(23).underlineStyle.has_value());
    EXPECT_TRUE(text.attributes(23).kern.has_value());
}

}  // namespace
