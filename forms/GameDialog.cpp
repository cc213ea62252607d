#include "GameDialog.h"

#include "platform/Palette.h"

GameDialog::GameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    platform::FillBlack(*this);
}
