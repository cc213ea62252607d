/*
 * Gives the game's modal windows a black background and, while one is shown, has the page fit its
 * frame beside the game and recentres it over its owner whenever the screen's geometry changes.
 */
#include "GameDialog.h"

#include "platform/Page.h"
#include "platform/Palette.h"

#include <QScreen>

GameDialog::GameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    platform::FillBlack(*this);
}

void GameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::FitPageAlsoToWindow(frameGeometry().size());
    // UniqueConnection keeps a second showing from adding a second connection.
    connect(screen(), &QScreen::geometryChanged, this, &GameDialog::centreOverOwner,
            Qt::UniqueConnection);
}

void GameDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    disconnect(screen(), &QScreen::geometryChanged, this, &GameDialog::centreOverOwner);
    platform::FitPageAlsoToWindow({});
}

void GameDialog::centreOverOwner() {
    if (const QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - frameGeometry().center() + pos());
}
