#include "PhoneUI/Controllers/AlertController.h"

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Weakly.h"

#include <QBoxLayout>
#include <QPainter>

namespace ui {
namespace {

constexpr int kWidth = 270;
const Color kDim = Color::black().withAlphaComponent(0.4);
const Color kBox = Color(0.97, 0.97, 0.97);
const Color kSeparator = Color(0.8, 0.8, 0.8);

// The dimmed backdrop keeps the alert centred at any window size.
class Backdrop : public View {
public:
    void setBox(View* box) { box_ = box; }
    void layoutSubviews() override
    {
        if (!box_)
            return;
        const int height = box_->heightForWidth(kWidth) > 0 ? box_->heightForWidth(kWidth) : box_->sizeHint().height();
        box_->setGeometry((width() - kWidth) / 2, (this->height() - height) / 2, kWidth, height);
    }

private:
    View* box_ = nullptr;
};

// The action buttons with hairlines above and between them.
class ActionRow : public View {
public:
    using View::View;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor line = kSeparator.toQColor();
        painter.fillRect(QRectF(0, 0, width(), 0.5), line);
        for (auto* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden() || (child->geometry().left() == 0 && child->geometry().top() == 0))
                continue;
            if (child->geometry().left() > 0)
                painter.fillRect(QRectF(child->geometry().left() - 0.5, 0, 0.5, height()), line);
            else
                painter.fillRect(QRectF(0, child->geometry().top() - 0.5, width(), 0.5), line);
        }
    }
};

} // namespace

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message)
    : title_(std::move(title)), message_(std::move(message))
{
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
}

void AlertController::addAction(AlertAction action)
{
    actions_.push_back(std::move(action));
    rebuildButtons();
}

void AlertController::tapAction(std::size_t index)
{
    if (index >= actions_.size())
        return;
    auto handler = actions_[index].handler();
    auto self = shared_from_this(); // the presenter lets go of us while dismissing
    dismiss(true, [handler] {
        if (handler)
            handler();
    });
}

void AlertController::loadView()
{
    auto* backdrop = new Backdrop;
    backdrop->setBackgroundColor(kDim);
    backdrop->setAccessibilityIdentifier("Alert");

    box_ = new View(backdrop);
    box_->setBackgroundColor(kBox);
    box_->layer().setCornerRadius(14);
    auto* column = new QVBoxLayout(box_);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(4);
    auto addText = [&](const std::optional<std::string>& text, Font font, const char* identifier) {
        if (!text || text->empty())
            return;
        auto* label = new Label(box_);
        label->setAccessibilityIdentifier(identifier);
        label->setFont(font);
        label->setNumberOfLines(0);
        label->setTextAlignment(TextAlignment::center);
        label->setText(*text);
        label->setContentsMargins(0, 0, 0, 0);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 16, 0);
        row->addWidget(label);
        column->addLayout(row);
    };
    addText(title_, Font::system(17, Font::Weight::semibold), "AlertTitle");
    addText(message_, Font::system(13), "AlertMessage");
    column->addSpacing(16);
    buttons_ = new ActionRow(box_);
    column->addWidget(buttons_);
    backdrop->setBox(box_);
    setView(backdrop);
    rebuildButtons();
}

void AlertController::rebuildButtons()
{
    if (!buttons_)
        return;
    delete buttons_->layout();
    for (auto* child : buttons_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->deleteLater();
    buttons_->setVisible(!actions_.empty());
    // Two actions sit side by side, more are stacked, as on the phone.
    const bool sideBySide = actions_.size() == 2;
    QBoxLayout* layout = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout(buttons_))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(buttons_));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const AlertAction& action = actions_[i];
        auto* button = new Button(Button::Type::system, buttons_);
        button->setAccessibilityIdentifier(action.title());
        button->setTitle(action.title(), ControlState::normal);
        button->setTitleFont(Font::system(17, action.style() == AlertAction::Style::cancel ? Font::Weight::semibold
                                                                                           : Font::Weight::regular));
        if (action.style() == AlertAction::Style::destructive)
            button->setTitleColor(Color(1, 0.23, 0.19), ControlState::normal);
        button->setFixedHeight(44);
        button->addAction(ControlEvent::touchUpInside,
                          rx::weakly(this, [i](AlertController& self) { self.tapAction(i); }));
        layout->addWidget(button);
    }
    if (View* backdrop = isViewLoaded() ? view() : nullptr)
        backdrop->layoutSubviews();
}

} // namespace ui
