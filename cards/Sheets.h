#pragma once

#include <QImage>

// The card sheets, built into the program as the 32-bit pixels the blits copy: 13 x 4 faces
// (column = rank, row = suit) and 8 backs side by side, each cell 71 x 96. Where the program
// holds them raw the images share its read-only data; where it packs them, they are unpacked
// once.
namespace cards {

QImage FaceSheet();
QImage BackSheet();

} // namespace cards
