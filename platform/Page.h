#pragma once

#include <QSize>
#include <QString>
#include <QUrl>
#include <Qt>

// What the game does for the web page around it. In a browser, screen readers cannot read the
// game's canvas, so the page speaks for it: a live region takes every sentence and an
// off-screen text keeps the position. A program on the desktop has no page, and there these
// calls do nothing: the accessibility bridges carry the same words.
namespace platform {

// Shows a window of the given client size as large as the page's screen allows, and keeps it so
// as the screen turns or the browser's window changes size. A desktop shows windows as they are.
void FitPageToWindow(QSize clientSize);

// While a window of the given size, its frame included, stands over that window, the page fits
// both; an empty size once it has closed.
void FitPageAlsoToWindow(QSize frameSize);

// A page has no fonts but those the program carries: texts that keep the default font (a
// message box's) are set in the captions' family, at the size of a Windows message. The desktop
// keeps the system's default.
void UsePageFontsByDefault();

// Writes the sentence into the page's live region, which a screen reader speaks as it changes.
void SayInPage(const QString& sentence);

// Keeps the position in the page's off-screen text, under a heading named like the board.
void ShowPositionInPage(const QString& boardName, const QString& position);

// Tells the page the language of its texts ("de", "pt-BR"), so that a screen reader speaks
// them in it, and their direction.
void SetPageLanguage(const QString& language, Qt::LayoutDirection direction);

// The address a browser opens for the given one. In the page the program's files are the
// site's: a local file is opened by its address beside the page.
QUrl AddressFromPage(const QUrl& address);

} // namespace platform
