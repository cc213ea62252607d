// Prints the deck of the first deal a new process makes, as the game's start makes it, for the
// test that deals differ from run to run.
#include "board/Rules.h"
#include "cards/clsCard.h"

#include <cstdio>

int main() {
    const clsCard card;
    BoardState state;
    board::DealCards(state, card);
    for (const float cardNumber : state.avDeck)
        std::printf("%g ", static_cast<double>(cardNumber));
    std::printf("\n");
    return 0;
}
