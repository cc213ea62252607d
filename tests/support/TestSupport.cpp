#include "TestSupport.h"

#include "platform/Random.h"
#include "platform/SystemCalls.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

namespace testing {

bool captionFits(const QPushButton* button) {
    QStyleOptionButton option;
    // initFrom copies the widget's rectangle, font and state, which is what the style needs in
    // order to place the contents rectangle.
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QString shown = button->text();
    // Every '&' is removed before measuring, since the marker itself is not drawn.
    shown.remove(QLatin1Char('&'));
    return button->fontMetrics().horizontalAdvance(shown) <= contents.width();
}

ScriptedRandom::ScriptedRandom(std::vector<float> values) {
    // Held in shared pointers so that copies of the lambda share one script and one position. The
    // index wraps around: with values {a, b}, the calls yield a, b, a, and so on.
    auto script = std::make_shared<std::vector<float>>(std::move(values));
    auto next = std::make_shared<std::size_t>(0);
    platform::setRandomSource([script, next] {
        const float value = (*script)[*next % script->size()];
        ++*next;
        return value;
    });
}

ScriptedRandom::~ScriptedRandom() {
    platform::setRandomSource({});
}

MessageBoxRecorder::MessageBoxRecorder() {
    // Captures this, so the destructor must clear the hook before the recorder goes. The call is
    // recorded before whenClosed runs, so a box opened from inside whenClosed is recorded after
    // this one.
    platform::setMessageBoxImpl([this](QWidget* owner, const QString& text, const QString& title,
                                       int style, const std::function<void()>& whenClosed) {
        calls.push_back({owner, text, title, style});
        whenClosed();
    });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    platform::setMessageBoxImpl({});
}

ShellRecorder::ShellRecorder() {
    platform::setShellExecuteImpl([this](const QString& address) { addresses << address; });
}

ShellRecorder::~ShellRecorder() {
    platform::setShellExecuteImpl({});
}

} // namespace testing
