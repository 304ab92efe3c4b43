#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/ScrollView.h"
#include "PhoneUI/Views/SegmentedControl.h"
#include "PhoneUI/Views/StackView.h"
#include "PhoneUI/Views/TextField.h"

#include <gmock/gmock.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using namespace ui;
using ::testing::ElementsAre;

namespace {

class ViewsTest : public test::UITest {
protected:
    void TearDown() override
    {
        window.reset();
        test::UITest::TearDown();
    }
    std::unique_ptr<Window> window;
};

TEST_F(ViewsTest, AlertActionDismissesThenCallsItsHandler)
{
    auto root = std::make_shared<ViewController>();
    window = std::make_unique<Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();

    std::vector<std::string> events;
    auto alert = std::make_shared<AlertController>("Error", "The data could not be loaded.");
    alert->addAction(AlertAction("Retry", AlertAction::Style::defaultStyle, [&] {
        events.push_back(root->presentedViewController() ? "handler while shown" : "handler after dismissal");
    }));
    ASSERT_TRUE(root->present(alert, true));
    EXPECT_TRUE(root->isAppeared()) << "an alert leaves the screen below on screen";
    EXPECT_EQ(test::findView<Label>("AlertMessage", window.get())->text(), "The data could not be loaded.");

    test::tap(test::findView("Retry", window.get()));
    EXPECT_THAT(events, ElementsAre("handler after dismissal"));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ViewsTest, AnAlertWithoutActionsStaysUp)
{
    auto root = std::make_shared<ViewController>();
    window = std::make_unique<Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto alert = std::make_shared<AlertController>("Error", "Fatal");
    ASSERT_TRUE(root->present(alert, false));
    test::tap(alert->view());
    alert->tapAction(0);
    EXPECT_EQ(root->presentedViewController(), alert);
}

TEST_F(ViewsTest, ContentModesPlaceTheImage)
{
    const QRectF bounds(0, 0, 100, 50);
    const QSizeF square(40, 40);
    struct Case {
        ContentMode mode;
        QRectF expected;
    };
    for (const Case& c : {Case{ContentMode::scaleToFill, bounds}, Case{ContentMode::scaleAspectFit, {25, 0, 50, 50}},
                          Case{ContentMode::scaleAspectFill, {0, -25, 100, 100}}, Case{ContentMode::center, {30, 5, 40, 40}}}) {
        EXPECT_EQ(ImageView::imageRect(square, bounds, c.mode), c.expected) << int(c.mode);
    }
}

TEST_F(ViewsTest, TemplateImagesAndASystemButtonsImagesTakeTheTint)
{
    const Color tint = Color::fromRGB(0x007DBA);
    const QColor tinted(0x00, 0x7D, 0xBA);
    const QColor own(0, 0, 0);
    const Image black = Image::filled(Color::black(), QSizeF(10, 10));
    const auto asTemplate = [](const Image& image) {
        return image.withRenderingMode(Image::RenderingMode::alwaysTemplate);
    };
    const auto original = [](const Image& image) {
        return image.withRenderingMode(Image::RenderingMode::alwaysOriginal);
    };
    struct Case {
        const char* name;
        std::function<View*()> make;
        QColor expected;
    };
    const auto imageView = [](Image image) {
        auto* view = new ImageView;
        view->setImage(std::move(image));
        return view;
    };
    const auto button = [](Button::Type type, std::optional<Image> image, std::optional<Image> background) {
        auto* view = new Button(type);
        view->setImage(std::move(image), ControlState::normal);
        view->setBackgroundImage(std::move(background), ControlState::normal);
        return view;
    };
    const Case cases[] = {
        {"template image view", [&] { return imageView(asTemplate(black)); }, tinted},
        {"image view", [&] { return imageView(black); }, own},
        {"system button image", [&] { return button(Button::Type::system, black, std::nullopt); }, tinted},
        {"system button original image", [&] { return button(Button::Type::system, original(black), std::nullopt); },
         own},
        {"custom button image", [&] { return button(Button::Type::custom, black, std::nullopt); }, own},
        {"custom button template image", [&] { return button(Button::Type::custom, asTemplate(black), std::nullopt); },
         tinted},
        {"template background", [&] { return button(Button::Type::custom, std::nullopt, asTemplate(black)); }, tinted},
        {"background", [&] { return button(Button::Type::custom, std::nullopt, black); }, own},
    };
    for (const Case& c : cases) {
        std::unique_ptr<View> view(c.make());
        view->resize(10, 10);
        view->setTintColor(tint);
        EXPECT_EQ(view->grab().toImage().pixelColor(5, 5), c.expected) << c.name;
    }
}

TEST_F(ViewsTest, ALayerBorderLiesAboveWhatTheViewDraws)
{
    // A button's background image, an image view's image and a highlighted
    // cell all fill the whole view; the border still shows on top.
    Button button(Button::Type::custom);
    button.setBackgroundImage(Image::filled(Color::white()), ControlState::normal);
    ImageView image;
    image.setImage(Image::filled(Color::white(), QSizeF(40, 20)));
    image.setContentMode(ContentMode::scaleToFill);
    for (View* view : std::initializer_list<View*>{&button, &image}) {
        view->resize(40, 20);
        view->layer().setCornerRadius(4);
        view->layer().setBorderWidth(2);
        view->layer().setBorderColor(Color::fromRGB(0xFF0000));
        const QImage shown = view->grab().toImage();
        EXPECT_EQ(shown.pixelColor(1, 10), QColor(0xFF, 0, 0)) << view->metaObject()->className();
        EXPECT_EQ(shown.pixelColor(20, 10), QColor(0xFF, 0xFF, 0xFF)) << view->metaObject()->className();
    }
}

TEST_F(ViewsTest, AStackViewKeepsTheHiddenStateOfTheViewsItArranges)
{
    StackView stack(StackView::Axis::vertical);
    stack.setAttribute(Qt::WA_DontShowOnScreen);
    stack.show();
    View elsewhere;
    const auto make = [](std::optional<bool> hidden, QWidget* parent = nullptr) {
        auto* view = new View(parent);
        view->setFixedHeight(40);
        if (hidden)
            view->setHidden(*hidden);
        return view;
    };
    auto* fresh = make(std::nullopt);
    auto* hidden = make(true);
    auto* shownAgain = make(false);
    auto* hiddenElsewhere = make(true, &elsewhere);
    auto* shownElsewhere = make(false, &elsewhere);
    for (View* view : {fresh, hidden, shownAgain, hiddenElsewhere, shownElsewhere})
        stack.addArrangedSubview(view);
    QCoreApplication::processEvents();
    EXPECT_FALSE(fresh->isHidden());
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(shownAgain->isHidden());
    EXPECT_TRUE(hiddenElsewhere->isHidden());
    EXPECT_FALSE(shownElsewhere->isHidden());
    EXPECT_EQ(stack.sizeHint().height(), 3 * 40) << "the hidden views take no room";

    // Moved within the stack, taken out and put back: still as it was.
    stack.insertArrangedSubview(hidden, 0);
    stack.removeArrangedSubview(shownAgain);
    stack.addArrangedSubview(shownAgain);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(shownAgain->isHidden());
    hidden->setHidden(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(stack.sizeHint().height(), 4 * 40) << "shown, it takes its room";
    EXPECT_LT(hidden->y(), fresh->y()) << "at the top, where it was put";
}

struct FieldEvents : TextFieldDelegate {
    std::vector<std::string> events;
    void didBeginEditing(TextField&) override { events.push_back("begin"); }
    void didEndEditing(TextField&) override { events.push_back("end"); }
    bool shouldReturn(TextField& field) override
    {
        events.push_back("return");
        field.resignFirstResponder();
        return true;
    }
};

TEST_F(ViewsTest, TextFieldReportsTypingButNotTextSetFromCode)
{
    auto root = std::make_shared<ViewController>();
    window = std::make_unique<Window>();
    window->setRootViewController(root);
    auto* field = new TextField;
    field->setPlaceholder("User name");
    auto* column = new QVBoxLayout(root->view());
    column->addWidget(field);
    window->makeKeyAndVisible();

    auto delegate = std::make_shared<FieldEvents>();
    field->setDelegate(delegate);
    std::vector<std::string> changes;
    field->addAction(ControlEvent::editingChanged, [&] { changes.push_back(field->text()); });

    field->setText("preset");
    EXPECT_TRUE(changes.empty());
    field->setText("");
    ASSERT_TRUE(field->becomeFirstResponder());
    test::typeText(field, "ab");
    EXPECT_THAT(changes, ElementsAre("a", "ab"));
    field->pressReturn();
    EXPECT_THAT(delegate->events, ElementsAre("begin", "return", "end"));
    EXPECT_FALSE(field->isFirstResponder());

    field->setSecureTextEntry(true);
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
}

TEST_F(ViewsTest, AnAttributedTextSetsHowTheFieldDrawsWhatIsTypedAfterIt)
{
    auto root = std::make_shared<ViewController>();
    window = std::make_unique<Window>();
    window->setRootViewController(root);
    auto* field = new TextField;
    auto* column = new QVBoxLayout(root->view());
    column->addWidget(field);
    window->makeKeyAndVisible();

    TextAttributes attributes;
    attributes.font = Font::system(16);
    attributes.foregroundColor = Color(0.2, 0.4, 0.6);
    attributes.kern = 0.3;
    field->setAttributedText(AttributedString("ada", attributes));
    EXPECT_EQ(field->text(), "ada");
    const auto drawn = [&] {
        const QFont font = field->lineEdit()->font();
        // A font keeps its spacing in 64ths of a pixel.
        return std::tuple(font.pixelSize(), font.letterSpacingType(), std::lround(font.letterSpacing() * 64),
                          field->lineEdit()->palette().color(QPalette::Text));
    };
    const auto expected =
        std::tuple(16, QFont::AbsoluteSpacing, std::lround(0.3 * 64), Color(0.2, 0.4, 0.6).toQColor());
    EXPECT_EQ(drawn(), expected);

    ASSERT_TRUE(field->becomeFirstResponder());
    field->lineEdit()->end(false);
    test::typeText(field, "m");
    EXPECT_EQ(field->text(), "adam");
    EXPECT_EQ(drawn(), expected) << "typed text is drawn as the text before it";

    field->setAttributedText(std::nullopt);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(drawn(), expected);
}

TEST_F(ViewsTest, ScrollViewReportsEveryOffset)
{
    ScrollView scroll;
    scroll.resize(100, 100);
    scroll.contentView()->setMinimumHeight(500);
    scroll.show();
    std::vector<double> offsets;
    scroll.addOffsetObserver([&](QPointF offset) { offsets.push_back(offset.y()); });
    scroll.setContentOffset({0, 80});
    scroll.setContentOffset({0, 120});
    EXPECT_THAT(offsets, ElementsAre(80, 120));
    EXPECT_EQ(scroll.contentOffset(), QPointF(0, 120));
}

TEST_F(ViewsTest, ScrollViewContentInsetAddsRoomBelowTheContent)
{
    ScrollView scroll;
    scroll.resize(100, 100);
    auto* layout = new QVBoxLayout(scroll.contentView());
    auto* content = new View;
    content->setFixedHeight(500);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    scroll.show();
    scroll.setContentOffset({0, 1000});
    EXPECT_EQ(scroll.contentOffset().y(), 400);

    scroll.setContentInset({.bottom = 200});
    EXPECT_EQ(scroll.contentInset(), (EdgeInsets{.bottom = 200}));
    scroll.setContentOffset({0, 1000});
    EXPECT_EQ(scroll.contentOffset().y(), 600);
    EXPECT_EQ(content->y(), 0) << "the content stays where it was";

    scroll.setContentInset({});
    scroll.setContentOffset({0, 1000});
    EXPECT_EQ(scroll.contentOffset().y(), 400);
}

TEST_F(ViewsTest, SegmentedControlSendsValueChangedOnlyForAnotherSegment)
{
    SegmentedControl segments({"FAQ", "Contact us"});
    segments.setSelectedSegmentIndex(0);
    int changes = 0;
    segments.addAction(ControlEvent::valueChanged, [&] { ++changes; });
    segments.tapSegment(0);
    segments.tapSegment(1);
    segments.setSelectedSegmentIndex(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(segments.selectedSegmentIndex(), 0);
}

} // namespace
