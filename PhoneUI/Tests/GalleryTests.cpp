// Renders the components and a small app (tab bar, navigation stack, a
// pushed screen, an alert) into PNGs for looking at, checking that each
// picture shows what it is named after.
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Image/QRCode.h"
#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Wallet/AddPassesViewController.h"
#include "PhoneUI/Views/ActivityIndicator.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/NavigationBar.h"
#include "PhoneUI/Views/TabBar.h"
#include "PhoneUI/Views/SegmentedControl.h"
#include "PhoneUI/Views/StackView.h"
#include "PhoneUI/Views/TextField.h"

#include "PassPackage.h"

#include <QDir>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QImage>
#include <QPainter>

using namespace ui;

namespace {

// Palette shared by the gallery screens and list sources below.
const Color kOchre = Color::fromRGB(0x847128);
const Color kGrey = Color::fromRGB(0x4B4F54);
const Color kCream = Color::fromRGB(0xFCFBF8);
const Color kBlue = Color::fromRGB(0x007DBA);

// Paints a 36-pixel filled circle inset 6 pixels in a transparent 48×48 bitmap; a device pixel
// ratio of 2 makes it a 24×24-point image with a 3-point margin.
Image badge(const Color& color)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color.toQColor());
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(6, 6, 36, 36));
    // Painting ends before the ratio is changed and the bitmap is converted, so the conversion
    // sees the finished pixels.
    painter.end();
    image.setDevicePixelRatio(2);
    return Image::fromQImage(image);
}

// Builds an attributed string in the system font with colour and letter spacing. Only when
// lineHeight is above 0 does it add a tail-truncating paragraph style. Its multiple turns the
// wanted line height into a factor of the font's own; for example, 22 over a font line height of
// 20 gives 1.1. With lineHeight 0 no paragraph style is set.
AttributedString styled(const std::string& text, double size, Font::Weight weight, const Color& color, double kern,
                        double lineHeight = 0)
{
    TextAttributes attributes;
    attributes.font = Font::system(size, weight);
    attributes.foregroundColor = color;
    attributes.kern = kern;
    if (lineHeight > 0) {
        ParagraphStyle paragraph;
        paragraph.lineHeightMultiple = lineHeight / attributes.font->lineHeight();
        paragraph.lineBreakMode = LineBreakMode::byTruncatingTail;
        attributes.paragraphStyle = paragraph;
    }
    return AttributedString(text, attributes);
}

// One vertical stack filling the view holds the sample components in order: heading, three-line
// body, shrinking title, text field, segmented control, three button variants and a row of image,
// spinner and system button.
class ComponentsScreen : public ViewController {
public:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(kCream);
        // The stack is the only direct child of view(); every other component goes in through
        // addArrangedSubview.
        auto* stack = new StackView(StackView::Axis::vertical, view());
        stack->setSpacing(14);
        stack->setLayoutMargins({16, 16, 16, 16});
        stack->setAlignment(StackView::Alignment::fill);
        stack->pinEdgesToSuperview();

        auto* heading = new Label;
        heading->setAttributedText(styled("Lounges at LHR", 26, Font::Weight::bold, kGrey, 0.3, 32));
        stack->addArrangedSubview(heading);

        auto* body = new Label;
        // Limits the body to three lines; the paragraph style from styled truncates at the tail
        // beyond that.
        body->setNumberOfLines(3);
        AttributedString paragraph =
            styled("Relax before your flight with complimentary drinks, showers and quiet zones. "
                   "Access is subject to capacity; children must be accompanied at all times, "
                   "and some lounges close early on public holidays.",
                   16, Font::Weight::regular, kGrey, 0.3, 22);
        TextAttributes underline;
        underline.underlineStyle = UnderlineStyle::single;
        underline.foregroundColor = kBlue;
        // Adds underline and blue to the range {41, 6} on top of the attributes styled already set
        // for the whole paragraph.
        paragraph.addAttributes(underline, {41, 6});
        body->setAttributedText(paragraph);
        stack->addArrangedSubview(body);

        auto* shrink = new Label;
        // With a minimum scale factor of 0.8, the 18-point title may shrink as far as 14.4 points.
        shrink->setAdjustsFontSizeToFitWidth(true);
        shrink->setMinimumScaleFactor(0.8);
        shrink->setAttributedText(
            styled("A title that shrinks before it is cut at the end", 18, Font::Weight::bold, kGrey, 0.3));
        stack->addArrangedSubview(shrink);

        auto* field = new TextField;
        // The placeholder is 14-point grey at 54% alpha, while typed text uses the 24-point medium
        // font set next, so the two styles differ.
        field->setAttributedPlaceholder(styled("Search airport, city or code", 14, Font::Weight::regular,
                                               kGrey.withAlphaComponent(0.54), 0.4));
        field->setFont(Font::system(24, Font::Weight::medium));
        stack->addArrangedSubview(field);

        auto* segments = new SegmentedControl({"Questions", "Contact us"});
        segments->setSelectedSegmentIndex(0);
        segments->setTintColor(kOchre);
        stack->addArrangedSubview(segments);

        auto* primary = new Button;
        primary->setBackgroundImage(Image::filled(kOchre), ControlState::normal);
        // The highlighted background is the ochre darkened by a 30% black overlay.
        primary->setBackgroundImage(Image::filled(kOchre.addingOverlay(Color::black().withAlphaComponent(0.3))),
                                    ControlState::highlighted);
        primary->setAttributedTitle(styled("ACCESS LOUNGE", 16, Font::Weight::medium, Color::white(), 0.3),
                                    ControlState::normal);
        // Corner radius is paired with masksToBounds so the rounding applies to the background
        // image too.
        primary->layer().setCornerRadius(4);
        primary->layer().setMasksToBounds(true);
        primary->setFixedHeight(48);
        stack->addArrangedSubview(primary);

        auto* pressed = new Button;
        pressed->setBackgroundImage(Image::filled(kOchre), ControlState::normal);
        pressed->setBackgroundImage(Image::filled(kOchre.addingOverlay(Color::black().withAlphaComponent(0.3))),
                                    ControlState::highlighted);
        pressed->setAttributedTitle(styled("PRESSED", 16, Font::Weight::medium, Color::white(), 0.3),
                                    ControlState::normal);
        pressed->layer().setCornerRadius(4);
        pressed->layer().setMasksToBounds(true);
        // Forced into the highlighted state so the capture shows the overlay image without any
        // press.
        pressed->setHighlighted(true);
        pressed->setFixedHeight(48);
        stack->addArrangedSubview(pressed);

        auto* secondary = new Button;
        // The secondary style uses a white background colour and a 1-point ochre border instead of
        // background images, and does not set masksToBounds.
        secondary->setBackgroundColor(Color::white());
        secondary->layer().setBorderWidth(1);
        secondary->layer().setBorderColor(kOchre);
        secondary->layer().setCornerRadius(4);
        secondary->setAttributedTitle(styled("SECONDARY", 16, Font::Weight::medium, kOchre, 0.3), ControlState::normal);
        secondary->setFixedHeight(48);
        stack->addArrangedSubview(secondary);

        auto* row = new StackView(StackView::Axis::horizontal);
        row->setSpacing(12);
        row->setAlignment(StackView::Alignment::center);
        auto* image = new ImageView;
        image->setImage(badge(kBlue));
        image->setContentMode(ContentMode::scaleAspectFit);
        image->setFixedSize(40, 40);
        row->addArrangedSubview(image);
        auto* spinner = new ActivityIndicator(ActivityIndicator::Style::large);
        spinner->setColor(kGrey);
        spinner->startAnimating();
        row->addArrangedSubview(spinner);
        // A system-type button takes a plain title string rather than an attributed one.
        auto* system = new Button(Button::Type::system);
        system->setTitle("System button", ControlState::normal);
        row->addArrangedSubview(system);
        row->addArrangedSubview(new View);
        stack->addArrangedSubview(row);
        stack->addArrangedSubview(new View);
    }
};

class Gallery : public test::UITest {
protected:
    // Creates the gallery directory on every call (mkpath also succeeds when it already exists)
    // and returns the file path for name with a .png suffix.
    std::string path(const std::string& name)
    {
        QDir().mkpath(PHONEUI_GALLERY_DIR);
        return std::string(PHONEUI_GALLERY_DIR) + "/" + name + ".png";
    }
};

// Builds four tabs, each a navigation stack: Home holds ComponentsScreen and the other three hold
// empty titled controllers. The window is captured three times: at first display, after a details
// screen is pushed, and after an alert is presented over that screen.
TEST_F(Gallery, RendersTheComponentsAndASmallApp)
{
    auto home = std::make_shared<ComponentsScreen>();
    home->setTitle("Home");
    auto homeStack = std::make_shared<NavigationController>(home);
    homeStack->setTabBarItem(std::make_shared<TabBarItem>("HOME", badge(kOchre), std::nullopt));
    std::vector<std::shared_ptr<ViewController>> tabs{homeStack};
    for (const char* title : {"CARD", "HELP", "ACCOUNT"}) {
        auto screen = std::make_shared<ViewController>();
        screen->setTitle(title);
        auto stack = std::make_shared<NavigationController>(screen);
        stack->setTabBarItem(std::make_shared<TabBarItem>(title, badge(kGrey), std::nullopt));
        tabs.push_back(stack);
    }
    auto tabBar = std::make_shared<TabBarController>();
    tabBar->setViewControllers(tabs);
    // Sets the shared TabBar appearance; the end of this test resets it.
    TabBar::appearance().tintColor = kOchre;

    Window window;
    window.setRootViewController(tabBar);
    window.makeKeyAndVisible();
    homeStack->navigationBar()->setBarTintColor(kCream);
    homeStack->navigationBar()->setTintColor(kBlue);
    home->navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>("Edit"));
    // Runs queued events so layout and painting settle before the checks and the capture.
    test::processEvents();
    EXPECT_EQ(tabBar->tabBar()->items().size(), 4u);
    // With no selection made, the first tab is expected to be selected.
    EXPECT_EQ(tabBar->selectedIndex(), std::optional<std::size_t>(0));
    EXPECT_TRUE(test::writePNG(&window, path("components")));

    auto details = std::make_shared<ViewController>();
    details->setTitle("Lounge details");
    // Pushed with animation; the background is set afterwards, and the top controller is checked
    // only after events are processed.
    homeStack->pushViewController(details, true);
    details->view()->setBackgroundColor(kCream);
    test::processEvents();
    EXPECT_EQ(homeStack->topViewController(), details);
    EXPECT_TRUE(test::writePNG(&window, path("pushed")));

    auto alert = std::make_shared<AlertController>("Error", "The lounge list could not be loaded. Try again later.");
    alert->addAction(AlertAction("Cancel", AlertAction::Style::cancel));
    alert->addAction(AlertAction("Retry"));
    // ASSERT because the remaining checks and the capture need the alert to have been presented.
    ASSERT_TRUE(details->present(alert, true));
    test::processEvents();
    EXPECT_EQ(details->presentedViewController(), alert);
    EXPECT_TRUE(test::writePNG(&window, path("alert")));
    // Resets the appearance to a default-constructed value.
    TabBar::appearance() = {};
}

// A row of a list: a title over a subtitle.
class GalleryRow : public TableViewCell {
public:
    // Lays out the title over the subtitle in a Qt vertical layout on contentView, with 32 on both
    // sides; the separator inset uses the same 32.
    GalleryRow()
    {
        auto* column = new QVBoxLayout(contentView());
        column->setContentsMargins(32, 11, 32, 12);
        column->setSpacing(3);
        column->addWidget(title);
        column->addWidget(subtitle);
        setSeparatorInset({0, 32, 0, 32});
    }
    // Created with the row and placed under contentView when the constructor adds them to its
    // layout.
    Label* title = new Label;
    Label* subtitle = new Label;
};

// Two-section table source and delegate. Each pair is a year and its lounge names. The section
// count is years.size() and the row count is that year's list size, so every section and row index
// must be in range. For example, section 1 has 2 rows.
struct VisitYears : TableViewDataSource, TableViewDelegate {
    std::vector<std::pair<std::string, std::vector<std::string>>> years{
        {"2026", {"Aspire Lounge, Heathrow T5", "Plaza Premium, Dubai T3", "Lounge 1, Zurich"}},
        {"2025", {"Skyview Lounge, Singapore T1", "Club Aspire, Manchester T2"}}};
    int numberOfSections(TableView&) override { return static_cast<int>(years.size()); }
    int numberOfRows(TableView&, int section) override { return static_cast<int>(years[section].second.size()); }
    TableViewCell* cellForRow(TableView& table, const IndexPath& indexPath) override
    {
        // Dequeues by type; relies on GalleryRow having been registered on the table before it
        // asks for cells.
        auto* cell = table.dequeueReusableCell<GalleryRow>(indexPath);
        cell->title->setAttributedText(
            styled(years[indexPath.section].second[indexPath.row], 16, Font::Weight::semibold, kGrey, 0));
        // Every row gets the same fixed subtitle.
        cell->subtitle->setAttributedText(styled("12 March, 2 guests", 13, Font::Weight::regular, kGrey, 0));
        return cell;
    }
    // Builds a new header view on each call, with the year in ochre on cream inside 32-point side
    // margins.
    View* viewForHeader(TableView&, int section) override
    {
        auto* header = new View;
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(32, 24, 32, 8);
        auto* label = new Label;
        label->setAttributedText(styled(years[section].first, 22, Font::Weight::bold, kOchre, 0.5));
        row->addWidget(label);
        header->setBackgroundColor(kCream);
        return header;
    }
};

// Tiles of a carousel and of a grid: a coloured picture area over a title.
struct Tiles : CollectionViewDataSource, CollectionViewDelegate {
    // Selects between 4 carousel tiles and 8 grid tiles. Carousel tiles are coloured, 300×200,
    // with 24-point side insets. Grid tiles are white with a border, and returning nullopt leaves
    // their size and inset to the layout.
    bool carousel = true;
    int numberOfItems(CollectionView&, int) override { return carousel ? 4 : 8; }
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) override
    {
        auto* cell = view.dequeueReusableCell<CollectionViewCell>(indexPath);
        // Carousel tiles alternate: even rows ochre, odd rows blue.
        cell->contentView()->setBackgroundColor(carousel ? (indexPath.row % 2 ? kBlue : kOchre) : Color::white());
        cell->contentView()->layer().setCornerRadius(4);
        cell->contentView()->layer().setBorderWidth(carousel ? 0 : 1);
        cell->contentView()->layer().setBorderColor(kOchre);
        return cell;
    }
    std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) override
    {
        return carousel ? std::optional<QSizeF>(QSizeF(300, 200)) : std::nullopt;
    }
    std::optional<EdgeInsets> insetForSection(CollectionView&, int) override
    {
        return carousel ? std::optional<EdgeInsets>(EdgeInsets{0, 24, 0, 24}) : std::nullopt;
    }
};

// Shows a table under a header label, then deletes it. A horizontal carousel, a three-column grid
// and a QR image take its place on the same root view, and an add-pass screen is presented last.
TEST_F(Gallery, RendersListsAQRImageAndTheAddPassScreen)
{
    Window window;
    auto root = std::make_shared<ViewController>();
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    root->view()->setBackgroundColor(kCream);

    auto years = std::make_shared<VisitYears>();
    auto* table = new TableView(root->view());
    table->registerCell<GalleryRow>();
    auto* tableHeader = new Label;
    tableHeader->setAttributedText(styled("  Visit history", 28, Font::Weight::bold, kGrey, 0));
    // The header label is given an explicit 390×80 size before it becomes the table header.
    tableHeader->resize(390, 80);
    table->setTableHeaderView(tableHeader);
    // One object serves as both data source and delegate, shared through the same pointer.
    table->setDataSource(years);
    table->setDelegate(years);
    table->pinEdgesToSuperview();
    table->show();
    test::processEvents();
    // The first year's rows are on the screen, under the header.
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(table->cellForRow(IndexPath{row, 0}), nullptr) << row;
    EXPECT_TRUE(test::writePNG(&window, path("table")));
    // Deleting the table removes it from the root view before the collection views are added.
    delete table;

    auto carousel = std::make_shared<Tiles>();
    auto flow = std::make_shared<CollectionViewFlowLayout>();
    flow->scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
    auto* row = new CollectionView(flow, root->view());
    row->registerCell<CollectionViewCell>();
    // 200 points tall, the same height as a carousel tile.
    row->setGeometry(0, 40, 390, 200);
    row->setDelegate(carousel);
    row->setDataSource(carousel);
    row->show();
    auto grid = std::make_shared<Tiles>();
    grid->carousel = false;
    auto gridLayout = std::make_shared<CollectionViewGridLayout>(3, 76);
    gridLayout->minimumInteritemSpacing = 2;
    gridLayout->minimumLineSpacing = 2;
    auto* facilities = new CollectionView(gridLayout, root->view());
    facilities->registerCell<CollectionViewCell>();
    facilities->setGeometry(24, 280, 342, 234);
    // The grid gets only a data source; unlike the carousel, no delegate is attached.
    facilities->setDataSource(grid);
    facilities->show();
    auto* code = new ImageView(root->view());
    // Renders the string as a 231-pixel QR image; an empty optional ends the test through the
    // ASSERT.
    const std::optional<QImage> qr = qrCodeImage("VT7Q-2MXK-91AB", 231);
    ASSERT_TRUE(qr);
    code->setImage(Image::fromQImage(*qr));
    // Placed at the image's own 231×231 size.
    code->setGeometry(80, 560, 231, 231);
    code->show();
    test::processEvents();
    // The carousel shows its first tiles; the grid all eight.
    EXPECT_NE(row->cellForItem(IndexPath{0, 0}), nullptr);
    // Eight items in three columns make three rows, and all of them are expected to have cells.
    for (int item = 0; item < 8; ++item)
        EXPECT_NE(facilities->cellForItem(IndexPath{item, 0}), nullptr) << item;
    EXPECT_TRUE(test::writePNG(&window, path("collections_and_qr")));

    QTemporaryDir passes;
    // The pass comes from the package built by the PassPackage helpers; the library lives in a
    // temporary directory removed when the test ends.
    auto addPass = std::make_shared<AddPassesViewController>(
        Pass::fromData(passpackage::package(passpackage::passFiles())), std::make_shared<PassLibrary>(passes.path()));
    // Presented without animation, then checked after events are processed.
    ASSERT_TRUE(root->present(addPass, false));
    test::processEvents();
    EXPECT_EQ(root->presentedViewController(), addPass);
    EXPECT_TRUE(test::writePNG(&window, path("add_pass")));
}

} // namespace
