#include "Words.h"
#include "ocxZorvane.h"
#include "platform/Speech.h"

// The position in words for players who cannot see the board, kept where a screen reader reads
// it on request, with the keys that play.

QStringList ocxZorvane::OmensRead() const {
    return lblRemark->Caption().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString ocxZorvane::BoardDescription() const {
    const board::Closing closing = !lblRemark->isHidden() ? board::Closing::OmensShown
                                   : DealIsClosing()      ? board::Closing::Running
                                                          : board::Closing::None;
    return board::BoardDescription(state, closing, OmensRead());
}

void ocxZorvane::DescribeBoard() {
    //: Screen-reader help on the playing area. Key 1 moves the top card of the first column,
    //: key 2 that of the second, and so on to 5: each key its corresponding column. Space or
    //: 0 turns the stock's top card onto the waste.
    platform::KeepPosition(picZorvane, BoardDescription(),
                           tr("Keys 1 to 5 move that column's top card onto the "
                              "waste; Space or 0 turns the top stock card."));
}
