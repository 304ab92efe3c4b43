/*
 * Builds two screens that show a pass as a card: a sheet with Cancel and Add that saves the pass
 * to a library, and a viewer with Done. Both go through layOutPassScreen, which puts a bar with
 * the pass description above a PassView. PassView builds its labels from the pass fields, adds a
 * QR image when the barcode is a QR code, and paints the rounded card behind them itself. Bar
 * buttons reach their controller through rx::weakly, so a tap does nothing once the controller is
 * gone. PassViewController::show finds the topmost presented controller of the key window and
 * presents the viewer there.
 */
#include "PhoneUI/Wallet/AddPassesViewController.h"

#include "PhoneUI/App/Application.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Image/QRCode.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Weakly.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui {

namespace {

struct Metrics {
    static constexpr int margin = 16;
    static constexpr int cardMargin = 20;
    static constexpr int cardPadding = 16;
    static constexpr double cornerRadius = 12;
};

// The label is created without a parent; the layout it is added to reparents it.
Label* makeLabel(const std::string& text, double size, Font::Weight weight, const Color& color)
{
    auto* label = new Label;
    label->setText(text);
    label->setFont(Font::system(size, weight));
    label->setTextColor(color);
    label->setNumberOfLines(0);
    return label;
}

QColor orDefault(const std::optional<QColor>& color, QColor fallback)
{
    return color ? *color : fallback;
}

Button* makeBarButton(const char* title, const char* identifier, bool bold)
{
    auto* button = new Button(Button::Type::system);
    button->setTitle(title, ControlState::normal);
    if (bold)
        button->setTitleFont(Font::system(17, Font::Weight::semibold));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

// A tap on `button` closes `screen`, while it lives.
void closeOnTap(Button& button, ViewController& screen)
{
    button.addAction(ControlEvent::touchUpInside,
                     rx::weakly(&screen, [](ViewController& screen) { screen.dismiss(true); }));
}

// A pass screen: a bar with the pass's description between its buttons,
// over the card.
void layOutPassScreen(View& root, const std::shared_ptr<const Pass>& pass, Button* leading, Button* trailing)
{
    root.setBackgroundColor(Color::fromRGB(0xF2F2F7));
    // The layout is installed on root, so every widget added to it becomes a child of root.
    auto* column = new QVBoxLayout(&root);
    column->setContentsMargins(Metrics::margin, Metrics::margin, Metrics::margin, Metrics::margin);

    auto* bar = new QHBoxLayout;
    auto* title = makeLabel(pass->description(), 17, Font::Weight::semibold, Color::black());
    title->setTextAlignment(TextAlignment::center);
    // The viewer passes no leading button; the title's stretch of 1 lets it take the space beside
    // the buttons.
    if (leading)
        bar->addWidget(leading);
    bar->addWidget(title, 1);
    bar->addWidget(trailing);
    column->addLayout(bar);

    column->addSpacing(Metrics::cardMargin);
    column->addWidget(new PassView(pass));
    // The stretch keeps the card at the top of the screen.
    column->addStretch();
}

} // namespace

PassView::PassView(std::shared_ptr<const Pass> pass, QWidget* parent) : View(parent), pass_(std::move(pass))
{
    setAccessibilityIdentifier("addPassCard");
    // The label colour falls back to the foreground colour and then to dark grey; a pass with only
    // a red foreground gets red labels.
    const Color foreground = Color::fromQColor(orDefault(pass_->foregroundColor(), Qt::black));
    const Color labels = Color::fromQColor(orDefault(pass_->labelColor(), orDefault(pass_->foregroundColor(), Qt::darkGray)));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Metrics::cardPadding, Metrics::cardPadding, Metrics::cardPadding, Metrics::cardPadding);
    column->setSpacing(8);
    // An empty logo text gives the organization name as the heading.
    const std::string heading = pass_->logoText().empty() ? pass_->organizationName() : pass_->logoText();
    column->addWidget(makeLabel(heading, 17, Font::Weight::semibold, foreground));
    // Each field is an optional 11pt caption, skipped when empty, above its value at the given
    // size; primary fields use 22, and the others use 15.
    auto addFields = [&](const std::vector<PassField>& fields, double valueSize) {
        for (const auto& field : fields) {
            if (!field.label.empty())
                column->addWidget(makeLabel(field.label, 11, Font::Weight::medium, labels));
            column->addWidget(makeLabel(field.value, valueSize, Font::Weight::regular, foreground));
        }
    };
    addFields(pass_->headerFields(), 15);
    addFields(pass_->primaryFields(), 22);
    addFields(pass_->secondaryFields(), 15);
    addFields(pass_->auxiliaryFields(), 15);
    // This stretch pushes the barcode to the bottom of the card.
    column->addStretch();

    const auto& barcode = pass_->barcode();
    // Only QR barcodes are shown; for any other format, neither the code nor its alt text appears.
    if (barcode && barcode->format == PassBarcode::Format::qr) {
        // If the image cannot be made, it is skipped, but the alt text is still added.
        if (const auto symbol = qrCodeImage(barcode->message, qrDimension)) {
            auto* code = new ImageView;
            code->setAccessibilityIdentifier("addPassQRCode");
            code->setImage(Image::fromQImage(*symbol));
            // A fixed size keeps the layout from stretching or squeezing the code.
            code->setFixedSize(static_cast<int>(qrDimension), static_cast<int>(qrDimension));
            column->addWidget(code, 0, Qt::AlignHCenter);
        }
        if (!barcode->altText.empty()) {
            auto* alt = makeLabel(barcode->altText, 13, Font::Weight::regular, foreground);
            alt->setTextAlignment(TextAlignment::center);
            column->addWidget(alt);
        }
    }
}

void PassView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Inset by half a point, so the one-pixel outline falls inside the widget.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Metrics::cornerRadius, Metrics::cornerRadius);
    painter.fillPath(card, orDefault(pass_->backgroundColor(), QColor(250, 250, 250)));
    // A black outline at 40 of 255 alpha.
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawPath(card);
}

AddPassesViewController::AddPassesViewController(std::shared_ptr<const Pass> pass, std::shared_ptr<PassLibrary> library)
    : pass_(std::move(pass)), library_(std::move(library))
{
}

void AddPassesViewController::loadView()
{
    // The base loadView creates view() before anything is laid out on it.
    ViewController::loadView();
    auto* cancel = makeBarButton("Cancel", "addPassCancelButton", false);
    auto* addButton = makeBarButton("Add", "addPassAddButton", true);
    layOutPassScreen(*view(), pass_, cancel, addButton);

    closeOnTap(*cancel, *this);
    addButton->addAction(ControlEvent::touchUpInside,
                         rx::weakly(this, [](AddPassesViewController& self) { self.add(); }));
}

void AddPassesViewController::add()
{
    // On success the sheet closes; on failure it stays open and an alert is presented over it,
    // whose only action is a cancel-style OK.
    if (library_->addPass(*pass_)) {
        dismiss(true);
        return;
    }
    auto alert = std::make_shared<AlertController>(std::string("Cannot Add Pass"),
                                                   std::string("The pass could not be saved on this device."));
    alert->addAction(AlertAction("OK", AlertAction::Style::cancel));
    present(alert, true);
}

PassViewController::PassViewController(std::shared_ptr<const Pass> pass) : pass_(std::move(pass))
{
}

void PassViewController::loadView()
{
    ViewController::loadView();
    auto* done = makeBarButton("Done", "passDoneButton", true);
    layOutPassScreen(*view(), pass_, nullptr, done);
    closeOnTap(*done, *this);
}

bool PassViewController::show(const QUrl& url, const PassLibrary& library)
{
    auto pass = library.passAt(url);
    Application* application = Application::sharedIfExists();
    Window* window = application ? application->keyWindow() : nullptr;
    // With no pass at the URL, no application, no key window or no root controller, nothing is
    // presented.
    if (!pass || !window || !window->rootViewController())
        return false;
    std::shared_ptr<ViewController> top = window->rootViewController();
    // Follows the chain of presented controllers to the top; with root → A → B, the viewer is
    // presented on B.
    while (auto presented = top->presentedViewController())
        top = std::move(presented);
    return top->present(std::make_shared<PassViewController>(std::move(pass)), true);
}

} // namespace ui
