// Renders the components and a small app (tab bar, navigation stack, a
// pushed screen, an alert) into PNGs for looking at.
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Controllers/TabBarController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/ActivityIndicator.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/NavigationBar.h"
#include "PhoneUI/Views/TabBar.h"
#include "PhoneUI/Views/SegmentedControl.h"
#include "PhoneUI/Views/StackView.h"
#include "PhoneUI/Views/TextField.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace ui;

namespace {

const Color kOchre = Color::fromRGB(0x847128);
const Color kGrey = Color::fromRGB(0x4B4F54);
const Color kCream = Color::fromRGB(0xFCFBF8);
const Color kBlue = Color::fromRGB(0x007DBA);

Image badge(const Color& color)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color.toQColor());
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(6, 6, 36, 36));
    painter.end();
    image.setDevicePixelRatio(2);
    return Image::fromQImage(image);
}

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

class ComponentsScreen : public ViewController {
public:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(kCream);
        auto* stack = new StackView(StackView::Axis::vertical, view());
        stack->setSpacing(14);
        stack->setLayoutMargins({16, 16, 16, 16});
        stack->setAlignment(StackView::Alignment::fill);
        stack->pinEdgesToSuperview();

        auto* heading = new Label;
        heading->setAttributedText(styled("Lounges at LHR", 26, Font::Weight::bold, kGrey, 0.3, 32));
        stack->addArrangedSubview(heading);

        auto* body = new Label;
        body->setNumberOfLines(3);
        AttributedString paragraph =
            styled("Relax before your flight with complimentary drinks, showers and quiet zones. "
                   "Access is subject to capacity; children must be accompanied at all times, "
                   "and some lounges close early on public holidays.",
                   16, Font::Weight::regular, kGrey, 0.3, 22);
        TextAttributes underline;
        underline.underlineStyle = UnderlineStyle::single;
        underline.foregroundColor = kBlue;
        paragraph.addAttributes(underline, {41, 6});
        body->setAttributedText(paragraph);
        stack->addArrangedSubview(body);

        auto* shrink = new Label;
        shrink->setAdjustsFontSizeToFitWidth(true);
        shrink->setMinimumScaleFactor(0.8);
        shrink->setAttributedText(
            styled("A title that shrinks before it is cut at the end", 18, Font::Weight::bold, kGrey, 0.3));
        stack->addArrangedSubview(shrink);

        auto* field = new TextField;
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
        primary->setBackgroundImage(Image::filled(kOchre.addingOverlay(Color::black().withAlphaComponent(0.3))),
                                    ControlState::highlighted);
        primary->setAttributedTitle(styled("ACCESS LOUNGE", 16, Font::Weight::medium, Color::white(), 0.3),
                                    ControlState::normal);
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
        pressed->setHighlighted(true);
        pressed->setFixedHeight(48);
        stack->addArrangedSubview(pressed);

        auto* secondary = new Button;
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
    std::string path(const std::string& name)
    {
        QDir().mkpath(PHONEUI_GALLERY_DIR);
        return std::string(PHONEUI_GALLERY_DIR) + "/" + name + ".png";
    }
};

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
    TabBar::appearance().tintColor = kOchre;

    Window window;
    window.setRootViewController(tabBar);
    window.makeKeyAndVisible();
    homeStack->navigationBar()->setBarTintColor(kCream);
    homeStack->navigationBar()->setTintColor(kBlue);
    home->navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>("Edit"));
    test::processEvents();
    EXPECT_TRUE(test::writePNG(&window, path("components")));

    auto details = std::make_shared<ViewController>();
    details->setTitle("Lounge details");
    homeStack->pushViewController(details, true);
    details->view()->setBackgroundColor(kCream);
    test::processEvents();
    EXPECT_TRUE(test::writePNG(&window, path("pushed")));

    auto alert = std::make_shared<AlertController>("Error", "The lounge list could not be loaded. Try again later.");
    alert->addAction(AlertAction("Cancel", AlertAction::Style::cancel));
    alert->addAction(AlertAction("Retry"));
    ASSERT_TRUE(details->present(alert, true));
    test::processEvents();
    EXPECT_TRUE(test::writePNG(&window, path("alert")));
    TabBar::appearance() = {};
}

} // namespace
