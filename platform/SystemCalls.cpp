#include "SystemCalls.h"

#include "Page.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace platform {
namespace {

// What a message box takes beside its text: its icon, their spacing and its margins.
constexpr int kMessageBoxFrameAllowance = 96;

// Qt breaks a message over lines once the box would pass half the screen's width. The page's
// screen is only as wide as the game's window, where the blocked deal's message would break
// though it reads on one line on the desktop: the message keeps one line wherever the screen
// has room for it.
void keepOneLineWhereItFits(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (!label || !screen)
        return;
    // Measured in the font the box's style gives it, with a character to spare, as a wrapped
    // layout may need a fraction of a pixel more than the line's advance.
    box.ensurePolished();
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    const int oneLine = metrics.horizontalAdvance(label->text()) + metrics.averageCharWidth();
    const int room = screen->availableGeometry().width() - kMessageBoxFrameAllowance;
    if (oneLine <= room)
        label->setMinimumWidth(oneLine);
}

// The box belongs to its owner: should the owner go first, the box goes with it and what was
// to follow its closing never runs.
void showMessageBox(QWidget* owner, const QString& text, const QString& title, int style,
                    std::function<void()> whenClosed) {
    const auto icon =
        (style & MB_ICONWARNING) == MB_ICONWARNING ? QMessageBox::Warning : QMessageBox::NoIcon;
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    keepOneLineWhereItFits(*box);
    QObject::connect(box, &QMessageBox::finished, box, [whenClosed = std::move(whenClosed)] {
        if (whenClosed)
            whenClosed();
    });
    SayInPage(text);
    box->open();
}

void openInBrowser(const QString& address) {
    QDesktopServices::openUrl(AddressFromPage(QUrl(address)));
}

MessageBoxImpl& messageBoxImpl() {
    static MessageBoxImpl impl = showMessageBox;
    return impl;
}

ShellExecuteImpl& shellExecuteImpl() {
    static ShellExecuteImpl impl = openInBrowser;
    return impl;
}

} // namespace

void MessageBoxA(QWidget* owner, const QString& text, const QString& title, int style,
                 std::function<void()> whenClosed) {
    messageBoxImpl()(owner, text, title, style, std::move(whenClosed));
}

void ShellExecuteA(const QString& address) {
    shellExecuteImpl()(address);
}

void setMessageBoxImpl(MessageBoxImpl impl) {
    messageBoxImpl() = impl ? std::move(impl) : MessageBoxImpl(showMessageBox);
}

void setShellExecuteImpl(ShellExecuteImpl impl) {
    shellExecuteImpl() = impl ? std::move(impl) : ShellExecuteImpl(openInBrowser);
}

} // namespace platform
