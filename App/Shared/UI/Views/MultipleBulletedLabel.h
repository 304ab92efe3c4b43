#pragma once

#include "PhoneUI/Views/Label.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// One bulleted row: "•" 8 points in, the text 32 points in, wrapping as far as it needs.
class BulletedLabel : public ui::View {
public:
    BulletedLabel(const std::string& text, const std::optional<ui::TextAttributes>& styleAttributes);

    ui::Label& bulletPoint() { return *bulletPoint_; }
    ui::Label& textLabel() { return *textLabel_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

    static constexpr double bulletLeft = 8;
    static constexpr double textLeftOfBullet = 24;

private:
    ui::Label* bulletPoint_;
    ui::Label* textLabel_;
};

// A column of bulleted rows, one per text, all in the same attributes.
class MultipleBulletedLabel : public ui::View {
public:
    explicit MultipleBulletedLabel(std::optional<ui::TextAttributes> styleAttributes);

    const std::optional<std::vector<std::string>>& texts() const { return texts_; }
    // Replaces every row; nothing keeps the rows on screen.
    void setTexts(std::optional<std::vector<std::string>> texts);

    // The rows on screen, top to bottom.
    std::vector<BulletedLabel*> rows() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    std::optional<std::vector<std::string>> texts_;
    std::optional<ui::TextAttributes> styleAttributes_;
    ui::View* stackView_ = nullptr;
};

}  // namespace app
