/*
 * Checks a rendered image against the sheets its cards were copied from, returning empty text on a
 * match or a message naming the first difference. Card checks go through cellMismatch, which tries
 * a fast row-by-row byte comparison and, only if that fails, checks the cell's bounds and scans
 * pixel by pixel. faceCell and the back offset turn a card or back index into the top-left of its
 * cell on the sheet.
 */
#include "PixelTruth.h"

#include "cards/CardGeometry.h"

#include <cstring>

namespace testing {
namespace {

// Row by row in memory, for the many checks of long runs; false only says "look closer".
bool cellBytesEqual(const QImage& image, int x, int y, const QImage& sheet, QPoint source) {
    // Both rectangles must lie wholly on their images and the images must share one 32-bit format,
    // because the row offsets below assume four bytes per pixel.
    const QRect cell(x, y, cards::kCardWidth, cards::kCardHeight);
    const QRect sheetCell(source, cell.size());
    if (image.format() != sheet.format() || image.depth() != 32 || !image.rect().contains(cell) ||
        !sheet.rect().contains(sheetCell))
        return false;
    const auto rowBytes = static_cast<std::size_t>(cards::kCardWidth) * 4;
    for (int dy = 0; dy < cards::kCardHeight; ++dy)
        if (std::memcmp(image.constScanLine(y + dy) + x * 4,
                        sheet.constScanLine(source.y() + dy) + source.x() * 4, rowBytes) != 0)
            return false;
    return true;
}

enum class Edge { Inside, MayClip };

QString cellMismatch(const QImage& image, int x, int y, const QImage& sheet, QPoint source,
                     const QString& what, Edge edge = Edge::Inside) {
    // The byte path can fail on pixels that pixel() still finds equal, for example when the two
    // formats differ, so a false result only sends the check on to the slow scan.
    if (cellBytesEqual(image, x, y, sheet, source))
        return {};
    // A card drawn out of sight is no card drawn, unless the caller expects it cut off.
    const QRect cell(x, y, cards::kCardWidth, cards::kCardHeight);
    // Inside rejects any cell not wholly on the image, while MayClip rejects only a cell with no
    // overlap at all: x = 350 on a 355-wide image keeps 5 columns to compare.
    if (edge == Edge::Inside ? !image.rect().contains(cell) : !image.rect().intersects(cell))
        return QStringLiteral("%1 at (%2, %3): the cell does not lie on the %4 x %5 image")
            .arg(what)
            .arg(x)
            .arg(y)
            .arg(image.width())
            .arg(image.height());
    for (int dy = 0; dy < cards::kCardHeight; ++dy) {
        for (int dx = 0; dx < cards::kCardWidth; ++dx) {
            const QPoint at(x + dx, y + dy);
            // Only a MayClip cell reaches this point with pixels off the image, and those pixels
            // are skipped.
            if (!image.rect().contains(at))
                continue;
            if (image.pixel(at) != sheet.pixel(source + QPoint(dx, dy)))
                return QStringLiteral("%1 at (%2, %3): pixel (%4, %5) differs")
                    .arg(what)
                    .arg(x)
                    .arg(y)
                    .arg(at.x())
                    .arg(at.y());
        }
    }
    return {};
}

// Faces lie four to a column of the sheet: card 9 sits in column 9 / 4 = 2 and row 9 % 4 = 1.
QPoint faceCell(int card) {
    return {card / 4 * cards::kCardWidth, card % 4 * cards::kCardHeight};
}

} // namespace

QString faceMismatch(const QImage& image, int x, int y, int card, const QImage& faces) {
    return cellMismatch(image, x, y, faces, faceCell(card),
                        QStringLiteral("face of card %1").arg(card));
}

QString clippedFaceMismatch(const QImage& image, int x, int y, int card, const QImage& faces) {
    return cellMismatch(image, x, y, faces, faceCell(card),
                        QStringLiteral("face of card %1").arg(card), Edge::MayClip);
}

QString backMismatch(const QImage& image, int x, int y, int backIndex, const QImage& backs) {
    // Backs lie side by side in a single row, one cell width apart.
    const QPoint source(backIndex * cards::kCardWidth, 0);
    return cellMismatch(image, x, y, backs, source, QStringLiteral("back %1").arg(backIndex));
}

// QRect's right and bottom are inclusive, and an empty rectangle returns empty text. color.rgb()
// is always fully opaque, so a translucent pixel never matches.
QString fillMismatch(const QImage& image, QRect rect, QColor color) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != color.rgb())
                return QStringLiteral("pixel (%1, %2) is not %3").arg(x).arg(y).arg(color.name());
    return {};
}

} // namespace testing
