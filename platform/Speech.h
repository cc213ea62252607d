#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// Short sentences for a screen reader about what just changed on a widget, spoken without the
// player asking. Qt 6.8 and later send them as announcements. Older Qt has no announcement,
// and its bridge sends a changed name or description without the new text, which screen
// readers refuse; there the widget offers the sentence as its selected text and reports it
// inserted, which a screen reader speaks when the widget has the focus.
namespace platform {

void Announce(QWidget* widget, const QString& sentence);

// Keeps the widget's whole state in words (position) where a screen reader reads it when the
// player asks ("where am I") and as the focus comes to the widget, but does not speak it after
// each change, with the widget's keys (keys) after it. Qt 6.8 and later tell a screen reader
// each new description with its text, which it speaks at once; there the state goes into the
// help text, which is read live and sends nothing. Older Qt sends a changed description
// without its text, which screen readers leave unspoken: there it stays the description.
void KeepPosition(QWidget* widget, const QString& position, const QString& keys);

// The state last kept on the widget; empty before the first.
QString Position(const QWidget* widget);

// The last sentence announced on the widget; empty before the first.
QString LastAnnouncement(const QWidget* widget);

// Whether the widget's accessible text must carry its announcements (Qt before 6.8).
bool AnnouncesThroughText();

// The accessible text of a widget that announces through it: the last sentence, all of it
// selected, so that a screen reader speaks it when it is inserted.
class AnnouncementText : public QAccessibleTextInterface {
public:
    explicit AnnouncementText(const QWidget* widget) : widget_(widget) {}

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const QWidget* widget_;
};

} // namespace platform
