// Renders the toolkit's pieces into PNGs under the build folder for a person to look at; each page
// checks that every piece on it draws something and fits on the phone-wide page.
#include "App/Shared/UI/Styles/ButtonStyles.h"
#include "App/Shared/UI/Styles/DataAssets.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Views/BorderedMessageView.h"
#include "App/Shared/UI/Views/ErrorView.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListView.h"
#include "App/Shared/UI/Views/IconButtons.h"
#include "App/Shared/UI/Views/MultipleBulletedLabel.h"
#include "App/Shared/UI/Views/SearchTextFieldView.h"
#include "App/Shared/UI/Views/SeperatorView.h"
#include "App/Shared/UI/Views/TitledParagraphView.h"

#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/CarouselModels.h"
#include "App/Tests/Support/ViewTesting.h"

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {
// Indexed by TextType's numeric value in the TextStyles test, so the order must follow that enum
// and there must be at least TextType::caseCount names.
const char* const styleNames[] = {
    "headingPrimary", "headingBold",    "headingRegular", "displayLarge",    "bodyRegular",
    "bodySmall",      "bodyTiny",       "bodyBold",       "titleBold",       "titleSemiBold",
    "titleRegular",   "titleMedium",    "titleTiny",      "codeBold",        "regularTitle",
    "segmentTitle",   "subTitleMedium", "subTitleRegular", "cardBig",        "cardSmall",
    "sectionTitle",   "dateMonth",      "dateDay",        "note",            "buttonTitle"};

QString galleryPath(const QString& name)
{
    // VELTORA_GALLERY_DIR wins when set; otherwise the pictures go to a veltora-gallery folder
    // under the system's temp directory.
    const char* folder = std::getenv("VELTORA_GALLERY_DIR");
    // Outside the source tree when run by hand.
    QDir dir(folder ? QString::fromLocal8Bit(folder) : QDir::temp().filePath(QStringLiteral("veltora-gallery")));
    // The folder is created on every call, so the later save has somewhere to write.
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

// Saves what the view shows as a PNG, after checking that each of `pieces` (children of the
// view) lies on it and draws something other than the app's background there.
void render(QWidget& view, const QString& name, const std::vector<QWidget*>& pieces)
{
    const QImage image = view.grab().toImage();
    // A failing ASSERT here returns only from render; the calling test goes on.
    ASSERT_FALSE(image.isNull());
    const QColor background = app::UIColor::VT::appBackground().toQColor();
    // Each piece's geometry is read in the view's coordinates, so every piece must be a direct
    // child of the view.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QRect area = pieces[i]->geometry();
        EXPECT_TRUE(image.rect().contains(area)) << name.toStdString() << ": piece " << i << " is off the page";
        bool inked = false;
        // The scan stops at the first pixel that counts as ink, so a piece that draws costs
        // little.
        for (int y = area.top(); y <= area.bottom() && !inked; ++y) {
            for (int x = area.left(); x <= area.right() && !inked; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel is ink when its summed per-channel distance from the background exceeds
                // 24; for example (40,40,40) against (30,30,30) sums to 30 and counts, while faint
                // anti-aliased shades do not.
                inked = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                            std::abs(pixel.blue() - background.blue()) >
                        24;
            }
        }
        EXPECT_TRUE(inked) << name.toStdString() << ": piece " << i << " draws nothing";
    }
    // The PNG is saved even when the ink or bounds checks above failed, since EXPECT does not stop
    // the function.
    EXPECT_TRUE(image.save(galleryPath(name))) << name.toStdString();
}
}  // namespace

TEST(ToolkitGallery, TextStyles)
{
    ui::View page;
    page.setBackgroundColor(app::UIColor::VT::appBackground());
    page.resize(390, 844);
    // Labels start 16 points down, each as tall as its style's line height, with an 8-point gap
    // before the next.
    double y = 16;
    std::vector<QWidget*> labels;
    for (std::size_t i = 0; i < app::TextType::caseCount; ++i) {
        const app::TextType type(static_cast<app::TextType::Value>(i));
        auto* label = new ui::Label;
        labels.push_back(label);
        page.addSubview(label);
        // Every fifth style (indexes 4, 9, 14, …) is drawn in the primary color; the rest use
        // primaryText.
        const auto color = i % 5 == 4 ? app::UIColor::VT::primary() : app::UIColor::VT::primaryText();
        label->setAttributedText(app::styled(std::string(styleNames[i]) + "  Lounge 7", type, color));
        // The line height is truncated to whole points for the frame.
        label->setGeometry(24, int(y), 342, int(type.style().lineHeight));
        y += type.style().lineHeight + 8;
    }
    // Unlike Page::render, this page is grabbed without being shown or processing pending events.
    render(page, QStringLiteral("toolkit_text_styles.png"), labels);
}

namespace {
// A phone-wide page that stacks views top to bottom with the app's side margin.
class Page {
public:
    // A 390 by 844 page at the app's background color.
    Page()
    {
        page.setBackgroundColor(app::UIColor::VT::appBackground());
        page.resize(390, 844);
    }
    template <class V>
    V* add(V* view, int height = -1, int margin = 24, int gapAfter = 16)
    {
        page.addSubview(view);
        pieces.push_back(view);
        const int width = 390 - 2 * margin;
        if (height < 0)
            height = view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
        view->setGeometry(margin, y, width, height);
        y += height + gapAfter;
        return view;
    }
    // The qualified ::render in the body reaches the free function that this member hides.
    void render(const QString& name)
    {
        // The widget is shown without a window so it gets polished and laid out, and processEvents
        // flushes what that queued before the grab.
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.show();
        QCoreApplication::processEvents();
        ::render(page, name, pieces);
    }

    ui::View page;
    // What `add` placed.
    std::vector<QWidget*> pieces;
    // Starts at the 24-point top margin; tests may set it directly to place the next add.
    int y = 24;
};

ui::Label* sectionTitle(const std::string& text)
{
    auto* label = new ui::Label;
    label->setAttributedText(app::styled(text, app::TextType::sectionTitle));
    return label;
}
}  // namespace

TEST(ToolkitGallery, Components)
{
    app::testing::AppTables tables;
    Page page;
    page.add(new app::SearchTextFieldView, 40, 24, 24);
    page.add(sectionTitle("LOUNGE DETAILS"), 22, 24, 12);
    auto* name = page.add(new app::TitledParagraphView(std::string("name")));
    name->setViewModel(std::make_shared<app::TitledParagraphViewModel>("Lounge", std::string("Aspire Lounge & Spa")));
    // The model is set after add, so the height taken at add time predates the text; the view is
    // resized to the height its text needs and y is moved to just below it.
    name->resize(name->width(), name->heightForWidth(name->width()));
    page.y = name->geometry().bottom() + 12;
    auto* hours = page.add(new app::TitledParagraphView(std::string("hours")));
    hours->setViewModel(std::make_shared<app::TitledParagraphViewModel>(
        "Opening hours", std::string("Daily from 05:00 until the last departure, including public holidays.")));
    hours->resize(hours->width(), hours->heightForWidth(hours->width()));
    page.y = hours->geometry().bottom() + 16;
    // A separator one point high.
    page.add(new app::SeperatorView(0), 1);

    auto* conditions = new app::MultipleBulletedLabel(app::TextType(app::TextType::bodyRegular).stylingAttributes());
    conditions->setTexts(std::vector<std::string>{"Children under two years old enter free of charge.",
                                                  "Smart casual dress code.", "Maximum stay of three hours."});
    // A 16-point side margin makes the bulleted list wider than the other pieces.
    page.add(conditions, -1, 16);

    auto* notice = new app::BorderedMessageView;
    notice->setAttributedText(app::styled("Your session has expired. Please sign in again.", app::TextType::bodyRegular));
    page.add(notice);

    auto* primary = new ui::Button(ui::Button::Type::custom);
    app::applyPrimaryButtonStyle(*primary, "Access lounge");
    page.add(primary, 48, 24, 12);
    auto* disabled = new ui::Button(ui::Button::Type::custom);
    app::applyPrimaryButtonStyle(*disabled, "Redeem offer");
    // A second primary button, disabled, so both states appear on the page.
    disabled->setEnabled(false);
    page.add(disabled, 48, 24, 12);
    auto* secondary = new ui::Button(ui::Button::Type::custom);
    app::applySecondaryButtonStyle(*secondary, "Maybe later");
    page.add(secondary, 48, 24, 16);

    auto* viewAll = new app::RightIconButton("View all", app::UIColor::VT::secondary(),
                                             app::UIImage::VT::tintedChevronForward());
    // Placed by hand rather than through add, so it sits right-aligned at its own width and is not
    // among the pieces render checks.
    page.page.addSubview(viewAll);
    viewAll->setGeometry(390 - 24 - viewAll->sizeHint().width(), page.y, viewAll->sizeHint().width(), 24);
    page.y += 24 + 16;
    page.add(new app::LeftIconButton("Check in", ui::Color::white(), app::UIImage::VT::checkMark()), 48);
    page.render(QStringLiteral("toolkit_components.png"));
}

TEST(ToolkitGallery, ErrorViewAndIcons)
{
    Page page;
    page.add(new app::ErrorView(std::make_shared<app::ErrorViewModel>(
        "internet", "The page could not be loaded.\nPlease check your connection.")));
    // Every icon and picture at its own size, in rows.
    const char* const names[] = {"arrow", "chevronBack", "chevronForward", "search", "home", "myCard", "profile",
                                 "help", "close", "show", "hide", "check", "user", "infinity", "refresh",
                                 "addToWallet", "dmcFlip", "year", "yearFirst", "timeline", "fac_disable",
                                 "fac_cnn", "fac_television", "fac_internet", "fac_nosmoke", "fac_refresh",
                                 "fac_nodmc", "fac_aircon", "fac_shower", "fac_alcohol", "fac_newsmag",
                                 "fac_fltinfo", "fac_tel", "fac_conf", "fac_dmc", "fac_fax", "fac_wifi"};
    int x = 24;
    int rowHeight = 0;
    // Icons flow left to right and wrap when an icon's right edge would pass 366, the page width
    // less the 24-point margin; rows are 16 points apart and as tall as their tallest icon. Icons
    // are placed by hand, so render checks only the error view and the pictures.
    for (const char* name : names) {
        auto* icon = new ui::ImageView;
        // A missing image is reported but still gets an empty ImageView, so the layout continues.
        EXPECT_TRUE(app::UIImage::named(name)) << name << " is not among the app's images";
        icon->setImage(app::UIImage::named(name));
        icon->setTintColor(app::UIColor::VT::secondary());
        const QSize size = icon->sizeHint();
        if (x + size.width() > 366) {
            x = 24;
            page.y += rowHeight + 16;
            rowHeight = 0;
        }
        page.page.addSubview(icon);
        icon->setGeometry(x, page.y, size.width(), size.height());
        x += size.width() + 16;
        rowHeight = std::max(rowHeight, size.height());
    }
    page.y += rowHeight + 24;
    for (const char* name : {"vtLogoDMC", "vtLogoOfferCode", "veltora", "qrCodeBackground", "expiredDMCQR"}) {
        auto* picture = new ui::ImageView;
        EXPECT_TRUE(app::UIImage::named(name)) << name << " is not among the app's images";
        picture->setImage(app::UIImage::named(name));
        picture->setContentMode(ui::ContentMode::scaleAspectFit);
        page.add(picture, 56, 24, 8);
    }
    // The page grows to its content plus 16 points, so render's on-page check holds however many
    // icon rows there are.
    page.page.resize(390, page.y + 16);
    page.render(QStringLiteral("toolkit_error_view_and_icons.png"));
}

TEST(ToolkitGallery, HorizontalLists)
{
    app::testing::AppTables tables;
    namespace Assets = app::NSDataAsset::VT;
    Page page;
    // With y at 0 and add's margin and gap at 0, the lists stack edge to edge at full width.
    page.y = 0;
    struct Section {
        std::string title;
        app::HorizontalListViewDisplayMode mode;
        float widthRatio;
        std::vector<std::pair<std::string, std::string>> items;
        const std::optional<foundation::Data>& picture;
    };
    const Section sections[] = {
        {"Lounges", app::HorizontalListViewDisplayMode::multiple, 0.8f,
         {{"Aspire Lounge", "Terminal 5, airside"}, {"Club Lounge", "Terminal 3, gate B"}},
         Assets::loungePlaceholderImageData()},
        {"Dining", app::HorizontalListViewDisplayMode::single, 1.0f,
         {{"Two courses for one", "The Grill, Terminal 5"}}, Assets::diningOfferPlaceholderImageData()},
    };
    // Holding the models here keeps each one alive for the whole test.
    std::vector<std::shared_ptr<app::testing::TestCarousel>> models;
    for (const Section& section : sections) {
        auto model = std::make_shared<app::testing::TestCarousel>(section.mode, section.widthRatio);
        models.push_back(model);
        auto* list = new app::HorizontalListView(model);
        list->bindToViewModel();
        model->titles.onNext(section.title);
        // The Dining section, with one item, hides its list's view-all control.
        model->hidden.onNext(section.items.size() < 2);
        app::HorizontalListItems items;
        for (const auto& [title, subtitle] : section.items)
            items.push_back(std::make_shared<app::testing::TestCarouselItem>(title, subtitle, section.picture));
        model->items.onNext(items);
        // Lets the values pushed into the streams reach the view before its height is asked for.
        app::testing::settle();
        page.add(list, list->heightForWidth(390), 0, 0);
    }
    page.render(QStringLiteral("toolkit_horizontal_lists.png"));
}
