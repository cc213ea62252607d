#include "frmZorvane.h"

#include "LinkLabel.h"
#include "board/ocxZorvane.h"
#include "frmAbout.h"
#include "frmHelp.h"
#include "platform/Page.h"
#include "platform/Palette.h"
#include "platform/ProgramTexts.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// The window's client area; the board control is larger (board::kControlRect).
constexpr QSize kClientSize(374, 460);

} // namespace

frmZorvane::frmZorvane(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ocxZorvane_(new ocxZorvane(this)) {
    setWindowTitle(QString::fromUtf8(texts::kProgramTitle));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, platform::kSilver);
    setPalette(colors);
    setFixedSize(kClientSize);
    platform::FitPageToWindow(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LinkLabel::attach(ocxZorvane_->lblWebPage, LinkLabel::kWebPageLooks,
                      QString::fromUtf8(texts::kHomePage));
    connect(ocxZorvane_, &ocxZorvane::aboutRequested, this, &frmZorvane::ShowAbout);
    connect(ocxZorvane_, &ocxZorvane::helpRequested, this, &frmZorvane::ShowHelp);
    ocxZorvane_->picZorvane->setFocus(); // keyboard play starts without a Tab
}

void frmZorvane::ShowAbout() {
    openModally(frmAbout_);
}

void frmZorvane::ShowHelp() {
    openModally(frmHelp_);
}

// Opens the window over this one and returns at once; the keys play on once it closes. One
// window at a time: a request that comes while one is open is dropped.
template <typename Window> void frmZorvane::openModally(Window*& window) {
    if (QApplication::activeModalWidget())
        return;
    if (!window) {
        window = new Window(this);
        connect(window, &QDialog::finished, this, &frmZorvane::resumePlay);
    }
    window->Load();
    window->open();
}

// A platform that activates the window while it is still being shown (the web page) finds the
// board not yet visible and hands the focus to the first button: once the window is shown, the
// first activation gives it back to the board.
void frmZorvane::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedBefore_) {
        activatedBefore_ = true;
        QTimer::singleShot(0, this, &frmZorvane::resumePlay);
    }
}

// Whichever way the window was opened, the keys play on once it is closed.
void frmZorvane::resumePlay() {
    ocxZorvane_->picZorvane->setFocus();
}
