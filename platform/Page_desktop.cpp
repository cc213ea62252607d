/*
 * With no page around the program, these calls do nothing and AddressFromPage returns its address
 * unchanged.
 */
#include "Page.h"

namespace platform {

void FitPageToWindow(QSize) {}

void FitPageAlsoToWindow(QSize) {}

void UsePageFontsByDefault() {}

void SayInPage(const QString&) {}

void ShowPositionInPage(const QString&, const QString&) {}

void SetPageLanguage(const QString&, Qt::LayoutDirection) {}

QUrl AddressFromPage(const QUrl& address) {
    return address;
}

} // namespace platform
