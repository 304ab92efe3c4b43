#include "PhoneUI/Wallet/AddPassesViewController.h"

#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Image/QRCode.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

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

} // namespace

PassView::PassView(std::shared_ptr<const Pass> pass, QWidget* parent) : View(parent), pass_(std::move(pass))
{
    setAccessibilityIdentifier("addPassCard");
    const Color foreground = Color::fromQColor(orDefault(pass_->foregroundColor(), Qt::black));
    const Color labels = Color::fromQColor(orDefault(pass_->labelColor(), orDefault(pass_->foregroundColor(), Qt::darkGray)));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Metrics::cardPadding, Metrics::cardPadding, Metrics::cardPadding, Metrics::cardPadding);
    column->setSpacing(8);
    const std::string heading = pass_->logoText().empty() ? pass_->organizationName() : pass_->logoText();
    column->addWidget(makeLabel(heading, 17, Font::Weight::semibold, foreground));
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
    column->addStretch();

    const auto& barcode = pass_->barcode();
    if (barcode && barcode->format == PassBarcode::Format::qr) {
        if (const auto symbol = qrCodeImage(barcode->message, qrDimension)) {
            auto* code = new ImageView;
            code->setAccessibilityIdentifier("addPassQRCode");
            code->setImage(Image::fromQImage(*symbol));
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
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Metrics::cornerRadius, Metrics::cornerRadius);
    painter.fillPath(card, orDefault(pass_->backgroundColor(), QColor(250, 250, 250)));
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawPath(card);
}

AddPassesViewController::AddPassesViewController(std::shared_ptr<const Pass> pass, std::shared_ptr<PassLibrary> library)
    : pass_(std::move(pass)), library_(std::move(library))
{
}

void AddPassesViewController::loadView()
{
    ViewController::loadView();
    View* root = view();
    root->setBackgroundColor(Color::fromRGB(0xF2F2F7));
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(Metrics::margin, Metrics::margin, Metrics::margin, Metrics::margin);

    auto* bar = new QHBoxLayout;
    auto* cancel = new Button(Button::Type::system);
    cancel->setTitle("Cancel", ControlState::normal);
    cancel->setAccessibilityIdentifier("addPassCancelButton");
    auto* title = makeLabel(pass_->description(), 17, Font::Weight::semibold, Color::black());
    title->setTextAlignment(TextAlignment::center);
    auto* addButton = new Button(Button::Type::system);
    addButton->setTitle("Add", ControlState::normal);
    addButton->setTitleFont(Font::system(17, Font::Weight::semibold));
    addButton->setAccessibilityIdentifier("addPassAddButton");
    bar->addWidget(cancel);
    bar->addWidget(title, 1);
    bar->addWidget(addButton);
    column->addLayout(bar);

    column->addSpacing(Metrics::cardMargin);
    column->addWidget(new PassView(pass_));
    column->addStretch();

    std::weak_ptr<ViewController> weak = weak_from_this();
    cancel->addAction(ControlEvent::touchUpInside, [weak] {
        if (const auto self = weak.lock())
            self->dismiss(true);
    });
    addButton->addAction(ControlEvent::touchUpInside, [weak] {
        if (const auto self = std::static_pointer_cast<AddPassesViewController>(weak.lock()))
            self->add();
    });
}

void AddPassesViewController::add()
{
    if (library_->addPass(*pass_)) {
        dismiss(true);
        return;
    }
    auto alert = std::make_shared<AlertController>(std::string("Cannot Add Pass"),
                                                   std::string("The pass could not be saved on this device."));
    alert->addAction(AlertAction("OK", AlertAction::Style::cancel));
    present(alert, true);
}

} // namespace ui
