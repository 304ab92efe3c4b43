/*
 * Loads each picture, keeps only the ones that decode, halves them and tiles them left to right
 * and then top to bottom on a dark canvas, with each file's stem centred under its image. Every
 * cell takes the size of the widest and the tallest thumbnail, so mixed sizes still line up in one
 * grid. The target folder is created before saving. False comes back when no picture loads, when
 * `columns` is below one, or when the PNG cannot be saved.
 */
#include "App/Tests/Journeys/ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace app::testing {

bool writeContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& sheet,
                       int columns)
{
    std::vector<std::pair<QImage, QString>> thumbnails;
    for (const auto& file : pictures) {
        QImage image(QString::fromStdString(file.string()));
        // Unreadable files are skipped without a word, so the sheet can hold fewer cells than
        // there are paths.
        if (!image.isNull())
            thumbnails.emplace_back(image.scaledToWidth(image.width() / 2, Qt::SmoothTransformation),
                                    QString::fromStdString(file.stem().string()));
    }
    if (thumbnails.empty() || columns < 1)
        return false;
    int cellWidth = 0;
    int cellHeight = 0;
    for (const auto& [image, name] : thumbnails) {
        cellWidth = std::max(cellWidth, image.width());
        cellHeight = std::max(cellHeight, image.height());
    }
    constexpr int gap = 12;
    constexpr int caption = 22;
    const int count = int(thumbnails.size());
    // Example: 8 thumbnails in 6 columns give 6 shown columns and (8 + 5) / 6 = 2 rows; 3
    // thumbnails make the canvas only 3 cells wide.
    const int shownColumns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    // Each row adds a 22-pixel caption band under the cell height, and a 12-pixel gap lies between
    // and around all cells.
    QImage out(gap + shownColumns * (cellWidth + gap), gap + rows * (cellHeight + caption + gap), QImage::Format_RGB32);
    out.fill(QColor(0x30, 0x30, 0x30));
    QPainter painter(&out);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int index = 0; index < count; ++index) {
        const auto& [image, name] = thumbnails[std::size_t(index)];
        const int x = gap + (index % columns) * (cellWidth + gap);
        const int y = gap + (index / columns) * (cellHeight + caption + gap);
        painter.drawImage(x, y, image);
        // Middle elision keeps both the start and the end of a long name within the cell width.
        const QString shown = painter.fontMetrics().elidedText(name, Qt::ElideMiddle, cellWidth);
        painter.drawText(QRect(x, y + cellHeight, cellWidth, caption), Qt::AlignCenter, shown);
    }
    // The painter must end before the image is saved, or it still holds the canvas.
    painter.end();
    std::filesystem::create_directories(sheet.parent_path());
    return out.save(QString::fromStdString(sheet.string()), "PNG");
}

}  // namespace app::testing
