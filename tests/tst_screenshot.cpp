// The README shows docs/board.png; this keeps it the game's own picture. The window of a seeded
// deal, a few moves in, is drawn on Qt's offscreen platform and held against the file. Only the
// board is compared pixel for pixel: it is drawn from the card sheets alone, while the buttons
// and captions change with each Qt version's style and font rasterising.
//
// After a change to the board, write the file anew:
//     ZORVANE_WRITE_SCREENSHOT=1 ctest --preset default -R tst_screenshot

#include "board/ocxZorvane.h"
#include "forms/frmZorvane.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

const QString kScreenshot = QStringLiteral(ZORVANE_SOURCE_DIR "/docs/board.png");
// Any seed would do; this one's opening takes cards from the columns and the stock alike.
const QByteArray kSeed = "3";
constexpr int kMovesShown = 8;

// Plays by keys as a player might: a column's top card where one fits, else the stock's. False
// when a key moved nothing.
bool playOpeningMoves(ocxZorvane& board) {
    for (int move = 0; move < kMovesShown; ++move) {
        const float before = board.state.sgWasteTop;
        for (int key = Qt::Key_1; key <= Qt::Key_5 && board.state.sgWasteTop == before; ++key)
            QTest::keyClick(board.picZorvane, Qt::Key(key));
        if (board.state.sgWasteTop == before)
            QTest::keyClick(board.picZorvane, Qt::Key_Space);
        if (board.state.sgWasteTop == before)
            return false;
    }
    return true;
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boardPictureIsCurrent();

private:
    testing::ConfigHome config_; // the first card back, whatever the tester chose
};

void ScreenshotTest::initTestCase() {
    // Read at the process's first deal, which no case has made yet.
    qputenv("ZORVANE_TEST_SEED", kSeed);
}

void ScreenshotTest::boardPictureIsCurrent() {
    frmZorvane window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ocxZorvane& board = *window.board();
    QVERIFY(playOpeningMoves(board));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    if (qEnvironmentVariableIsSet("ZORVANE_WRITE_SCREENSHOT")) {
        QVERIFY2(shown.save(kScreenshot), qPrintable(kScreenshot));
        qInfo("wrote %s", qPrintable(kScreenshot));
        return;
    }
    const QImage kept = QImage(kScreenshot).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!kept.isNull(), qPrintable(kScreenshot + QStringLiteral(" cannot be read")));
    const QString stale = kScreenshot + QStringLiteral(" no longer shows the board the game "
                                                       "draws; write it anew as this test's "
                                                       "opening comment says");
    QVERIFY2(kept.size() == shown.size(), qPrintable(stale));
    const QRect table(board.picZorvane->mapTo(&window, QPoint(0, 0)), board.picZorvane->size());
    QVERIFY2(kept.copy(table) == shown.copy(table), qPrintable(stale));
}

QTEST_MAIN(ScreenshotTest)
#include "tst_screenshot.moc"
