// Renders the toolkit's pieces into PNGs under the build folder for a person to look at.
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
const char* const styleNames[] = {
    "headingPrimary", "headingBold",    "headingRegular", "displayLarge",    "bodyRegular",
    "bodySmall",      "bodyTiny",       "bodyBold",       "titleBold",       "titleSemiBold",
    "titleRegular",   "titleMedium",    "titleTiny",      "codeBold",        "regularTitle",
    "segmentTitle",   "subTitleMedium", "subTitleRegular", "cardBig",        "cardSmall",
    "sectionTitle",   "dateMonth",      "dateDay",        "note",            "buttonTitle"};

QString galleryPath(const QString& name)
{
    const char* folder = std::getenv("VELTORA_GALLERY_DIR");
    // Outside the source tree when run by hand.
    QDir dir(folder ? QString::fromLocal8Bit(folder) : QDir::temp().filePath(QStringLiteral("veltora-gallery")));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

// Saves what the view shows as a PNG.
void render(QWidget& view, const QString& name)
{
    const QImage image = view.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(galleryPath(name))) << name.toStdString();
}
}  // namespace

TEST(ToolkitGallery, TextStyles)
{
    ui::View page;
    page.setBackgroundColor(app::UIColor::VT::appBackground());
    page.resize(390, 844);
    double y = 16;
    for (std::size_t i = 0; i < app::TextType::caseCount; ++i) {
        const app::TextType type(static_cast<app::TextType::Value>(i));
        auto* label = new ui::Label;
        page.addSubview(label);
        const auto color = i % 5 == 4 ? app::UIColor::VT::primary() : app::UIColor::VT::primaryText();
        label->setAttributedText(app::styled(std::string(styleNames[i]) + "  Lounge 7", type, color));
        label->setGeometry(24, int(y), 342, int(type.style().lineHeight));
        y += type.style().lineHeight + 8;
    }
    render(page, QStringLiteral("toolkit_text_styles.png"));
}
