/*
 * Tests CheckDealEnd's three outcomes on a rigged board: a position with a move, or with stock
 * left, stays as it was; a blocked position is announced in a message box and dealt again only
 * once the box is closed; and a cleared tableau starts the closing timers instead. Boxes are
 * recorded, replaced by a hook that inspects the board, or shown for real and driven by key
 * presses.
 */
#include "board/ocxZorvane.h"
#include "platform/SystemCalls.h"
#include "support/PixelTruth.h"
#include "support/RiggedDeal.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using testing::card;

class DealEndTest : public QObject {
    Q_OBJECT
private slots:
    void blockedOnlyWhenNothingCanMove_data();
    void blockedOnlyWhenNothingCanMove();
    void blockedDealIsAnnouncedThenDealtAgain();
    void theBoxWaitsForThePlayerWithoutHoldingTheProgram();
    void clearedTableauBeginsTheClosing_data();
    void clearedTableauBeginsTheClosing();

private:
    // Lives as long as the test object, so every slot runs against the same fresh settings home.
    testing::ConfigHome config_;
};

// Rows rig column 0 with a top card and the card below it, beside a waste card and a stock top,
// where -1 means the stock is empty.
void DealEndTest::blockedOnlyWhenNothingCanMove_data() {
    QTest::addColumn<float>("stockTop");
    QTest::addColumn<float>("waste");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("below");
    QTest::addColumn<bool>("blocked");

    const float five = card(4, 1);
    const float nine = card(8, 2);
    // A stock card remains, so the position is not blocked even though no card fits.
    QTest::newRow("one stock card left, nothing fits") << 0.f << five << nine << card(1) << false;
    QTest::newRow("stock exhausted, a Six fits a Five") << -1.f << five << card(5) << nine << false;
    QTest::newRow("stock exhausted, a King fits an Ace")
        << -1.f << card(0) << card(12) << nine << false;
    QTest::newRow("stock exhausted, a Nine on a Five") << -1.f << five << nine << card(1) << true;
    // Only the column's top card counts: the Four below it is not considered.
    QTest::newRow("a face-down Four plays no part") << -1.f << five << nine << card(3) << true;
}

void DealEndTest::blockedOnlyWhenNothingCanMove() {
    QFETCH(float, stockTop);
    QFETCH(float, waste);
    QFETCH(float, top);
    QFETCH(float, below);
    QFETCH(bool, blocked);
    testing::MessageBoxRecorder boxes;
    ocxZorvane board;
    testing::rigColumnZero(board.state, stockTop, waste, top, below);

    board.CheckDealEnd();

    QCOMPARE(boxes.calls.size(), std::size_t(blocked ? 1 : 0));
    // A new deal or the position as it was.
    QCOMPARE(board.state.sgWasteTop, blocked ? 0.0f : 20.0f);
    QCOMPARE(board.state.sgColumnTop[0], blocked ? 4.0f : 1.0f);
    // Column 0 is not empty, so neither closing timer may start.
    QVERIFY(!board.tmrShowLeftCard.isActive());
    QVERIFY(!board.tmrShowPairCard.isActive());
}

// The warning shows over the blocked position; only after it is closed does the board go
// back to its background and show a fresh deal. The buttons stay as they were.
void DealEndTest::blockedDealIsAnnouncedThenDealtAgain() {
    // A fixed generator makes the new deal reproducible, and avWaste[0] is checked against it
    // below.
    testing::ScriptedRandom zero({0.0f});
    ocxZorvane board;
    testing::rigColumnZero(board.state, -1, card(4, 1), card(8, 2), card(1));
    // Set to 0 so the test can see the new deal reset them to -1.
    board.state.iHitKind = 0;
    board.state.iHitColumn = 0;
    QImage& image = board.picZorvane->hDC();
    image.fill(Qt::red); // stands for the blocked position on the board
    std::vector<testing::MessageBoxRecorder::Call> calls;
    bool boardUntouchedWhileShown = false;
    // A custom hook rather than a MessageBoxRecorder, because the image must be inspected at the
    // moment the box opens, before whenClosed runs.
    platform::setMessageBoxImpl([&](QWidget* owner, const QString& text, const QString& title,
                                    int style, const std::function<void()>& whenClosed) {
        calls.push_back({owner, text, title, style});
        // Still all red here means nothing was redrawn or dealt before the box was closed.
        boardUntouchedWhileShown = testing::fillMismatch(image, image.rect(), Qt::red).isEmpty();
        whenClosed();
    });

    board.CheckDealEnd();
    // Cleared before the assertions, since a failing QCOMPARE returns early and would leave a hook
    // that captures locals.
    platform::setMessageBoxImpl({});

    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0].owner, &board);
    QCOMPARE(calls[0].text, QStringLiteral("God's design is unknown !"));
    QCOMPARE(calls[0].title, QStringLiteral("Zorvane 1.2"));
    QCOMPARE(calls[0].style, 0x30);
    QVERIFY(boardUntouchedWhileShown);

    const BoardState& s = board.state;
    QCOMPARE(s.sgStockTop, 25.0f);
    QCOMPARE(s.sgWasteTop, 0.0f);
    QCOMPARE(s.avWaste[0], 2.0f); // the always-zero generator's deal
    QCOMPARE(s.iHitKind, std::int16_t(-1));
    QCOMPARE(s.iHitColumn, std::int16_t(-1));
    // Each of the five columns gets five cards (top index 4), with the top face drawn at x = 71 ×
    // column, y = 20.
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(s.sgColumnTop[c], 4.0f);
        VERIFY_FACE(image, 71 * c, 20, static_cast<int>(s.sgTableau[c][4]), board.picFront.hDC());
    }
    VERIFY_BACK(image, 250, 150, 0, board.picBack.hDC());
    VERIFY_FACE(image, 0, 280, 2, board.picFront.hDC());
    VERIFY_FILL(image, QRect(71, 280, 284, 96), Qt::black);
    // The band between the tableau and the stock row, y 116 to 149, must be background again.
    VERIFY_FILL(image, QRect(0, 116, 355, 34), Qt::black);
    QVERIFY(board.cmdNew->isEnabled());
    QVERIFY(board.cmdChange->isEnabled());
}

// The real box: the check returns while it is open, the blocked position stays until the player
// closes it, and a board that goes while it is open takes the box with it.
void DealEndTest::theBoxWaitsForThePlayerWithoutHoldingTheProgram() {
    testing::ScriptedRandom zero({0.0f});
    // Held in a unique_ptr so the board can be destroyed while its box is open.
    auto board = std::make_unique<ocxZorvane>();
    board->show();
    // The board must be on screen so that a window-modal box has a window to attach to.
    QVERIFY(QTest::qWaitForWindowExposed(board.get()));
    testing::rigColumnZero(board->state, -1, card(4, 1), card(8, 2), card(1));

    board->CheckDealEnd();

    // CheckDealEnd has already returned, so the event loop must run before the box becomes the
    // active modal widget.
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    // Still the rigged value: the new deal waits for the box to close.
    QCOMPARE(board->state.sgColumnTop[0], 1.0f);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(board->state.sgColumnTop[0], 4.0f);
    QCOMPARE(board->state.sgWasteTop, 0.0f);

    testing::rigColumnZero(board->state, -1, card(4, 1), card(8, 2), card(1));
    board->CheckDealEnd();
    QTRY_VERIFY(QApplication::activeModalWidget());
    // QPointer becomes null when the widget is deleted, which shows that destroying the board also
    // destroyed its open box.
    QPointer<QWidget> openBox = QApplication::activeModalWidget();
    board.reset();
    QVERIFY(openBox.isNull());
}

void DealEndTest::clearedTableauBeginsTheClosing_data() {
    QTest::addColumn<float>("stockTop");
    QTest::addColumn<float>("wasteTop");
    // Waste top plus the cards left in the stock fill all 52 places: 51 + 0 + 1, or 48 + 3 + 1.
    QTest::newRow("stock exhausted") << -1.f << 51.f;
    QTest::newRow("three stock cards left") << 2.f << 48.f;
}

void DealEndTest::clearedTableauBeginsTheClosing() {
    QFETCH(float, stockTop);
    QFETCH(float, wasteTop);
    testing::MessageBoxRecorder boxes;
    ocxZorvane board;
    BoardState& s = board.state;
    // All five columns are empty, so the tableau is cleared.
    s.sgColumnTop.fill(-1);
    s.sgStockTop = stockTop;
    s.sgWasteTop = wasteTop;
    // A stale value that should be overwritten only when stock cards are left over.
    s.sgLeftTop = 7; // from an earlier reading
    // Each stock card's value equals its index, so moved cards can be identified; 40 marks waste
    // places left untouched.
    for (int k = 0; k < 26; ++k)
        s.avStock[k] = static_cast<float>(k);
    s.avWaste.fill(40);
    const cards::Deck wasteBefore = s.avWaste;

    board.CheckDealEnd();

    QVERIFY(boxes.calls.empty()); // a cleared tableau is never a blocked one
    QVERIFY(!board.cmdNew->isEnabled());
    QVERIFY(!board.cmdChange->isEnabled());
    QCOMPARE(s.sgWasteTop, wasteTop);
    QCOMPARE(s.sgStockTop, -1.0f);
    const bool leftOver = stockTop >= 0;
    // Left-over stock cards go through tmrShowLeftCard first; with none left, the pair reading
    // starts at once.
    QCOMPARE(board.tmrShowLeftCard.isActive(), leftOver);
    QCOMPARE(board.tmrShowPairCard.isActive(), !leftOver);
    if (!leftOver) {
        QCOMPARE(s.avWaste, wasteBefore);
        QCOMPARE(s.sgLeftTop, 7.0f);
        return;
    }
    // Bottom stock card first, right after the waste top.
    QCOMPARE(s.avWaste[48], 40.0f);
    // With a stock top of 2, avStock[0..2] fill avWaste[49..51], and sgLeftTop becomes the count
    // of moved cards minus one.
    QCOMPARE(s.avWaste[49], 0.0f);
    QCOMPARE(s.avWaste[50], 1.0f);
    QCOMPARE(s.avWaste[51], 2.0f);
    QCOMPARE(s.sgLeftTop, 2.0f);
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(DealEndTest)
#include "tst_deal_end.moc"
