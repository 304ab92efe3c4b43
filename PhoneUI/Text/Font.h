#pragma once

#include <QFont>

namespace ui {

// A typeface at a size in points (one point is one logical pixel). Faces
// come from whoever registered them with Qt; the system face is always there.
class Font {
public:
    enum class Weight { regular, medium, semibold, bold };

    explicit Font(QFont font) : font_(std::move(font)) {}
    static Font system(double pointSize, Weight weight = Weight::regular);

    double pointSize() const;
    // Height of one line of this face at this size, in points.
    double lineHeight() const;
    Font withSize(double pointSize) const;
    const QFont& qFont() const { return font_; }

    friend bool operator==(const Font& a, const Font& b) { return a.font_ == b.font_; }

private:
    QFont font_;
};

} // namespace ui
