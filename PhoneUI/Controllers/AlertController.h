#pragma once

#include "PhoneUI/Controllers/ViewController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class AlertAction {
public:
    enum class Style { defaultStyle, cancel, destructive };

    AlertAction(std::string title, Style style = Style::defaultStyle, std::function<void()> handler = {})
        : title_(std::move(title)), style_(style), handler_(std::move(handler))
    {
    }
    const std::string& title() const { return title_; }
    Style style() const { return style_; }
    const std::function<void()>& handler() const { return handler_; }

private:
    std::string title_;
    Style style_;
    std::function<void()> handler_;
};

// An alert over the whole window: a title, a message and its action buttons.
// A tap on an action dismisses the alert and then calls the action's handler.
// An alert without actions cannot be dismissed by the user.
class AlertController : public ViewController {
public:
    AlertController(std::optional<std::string> title, std::optional<std::string> message);

    const std::optional<std::string>& alertTitle() const { return title_; }
    const std::optional<std::string>& message() const { return message_; }
    const std::vector<AlertAction>& actions() const { return actions_; }
    void addAction(AlertAction action);

    // What a tap on the action at `index` does (tests, keyboard).
    void tapAction(std::size_t index);

    void loadView() override;

private:
    void rebuildButtons();

    std::optional<std::string> title_;
    std::optional<std::string> message_;
    std::vector<AlertAction> actions_;
    View* box_ = nullptr;
    View* buttons_ = nullptr;
};

} // namespace ui
