#pragma once

#include <QDialog>

// The game's small modal windows: black, with the application's emblem icon and a title bar that
// holds only the close box.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    explicit GameDialog(QWidget* parent);

    // Designed lengths of these windows are in twips.
    static constexpr int kTwipsPerPixel = 15;

protected:
    // A page as small as a phone's may be narrower than this window: while it is open, the
    // page fits it beside the game's window, and it stays centred over the game as the page's
    // screen changes.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void centreOverOwner();
};
