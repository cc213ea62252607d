#include "Fonts.h"
#include "Page.h"

#include <QGuiApplication>
#include <emscripten/val.h>

namespace platform {
namespace {

using emscripten::val;

constexpr double kMessagePoints = 9;

val document() {
    return val::global("document");
}

val pageElement(const char* id) {
    return document().call<val>("getElementById", val(id));
}

void setText(const char* id, const QString& text) {
    val element = pageElement(id);
    if (!element.isNull())
        element.set("textContent", text.toStdString());
}

void callPage(const char* function, QSize size) {
    val page = val::global("zorvanePage");
    if (!page.isUndefined())
        page.call<void>(function, size.width(), size.height());
}

} // namespace

// The page scales the game and tells Qt the scale; see zorvanePage in the page.
void FitPageToWindow(QSize clientSize) {
    callPage("showWindow", clientSize);
}

void FitPageAlsoToWindow(QSize frameSize) {
    callPage("showOverWindow", frameSize);
}

// Each sentence is a new paragraph in place of the last: a screen reader speaks an added node
// even when it says what the last one said ("New deal." twice).
void UsePageFontsByDefault() {
    QGuiApplication::setFont(MsSansSerif(kMessagePoints, false));
}

void SayInPage(const QString& sentence) {
    val region = pageElement("speech");
    if (region.isNull())
        return;
    val paragraph = document().call<val>("createElement", val("p"));
    paragraph.set("textContent", sentence.toStdString());
    region.call<void>("replaceChildren", paragraph);
}

void ShowPositionInPage(const QString& boardName, const QString& position) {
    setText("position-name", boardName);
    setText("position", position);
}

void SetPageLanguage(const QString& language, Qt::LayoutDirection direction) {
    emscripten::val root = document()["documentElement"];
    root.set("lang", language.toStdString());
    root.set("dir", direction == Qt::RightToLeft ? "rtl" : "ltr");
}

QUrl AddressFromPage(const QUrl& address) {
    if (!address.isLocalFile())
        return address;
    const QUrl page(QString::fromStdString(document()["baseURI"].as<std::string>()));
    return page.resolved(QUrl(address.path().mid(1)));
}

} // namespace platform
