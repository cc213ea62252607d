// The board in words (English) and in game pixels: what the page's texts say, and where the
// cards and buttons lie in the game's main window. Knows nothing of browsers.
'use strict';

// Where the board picture's client area lies in the main window (picZorvane inside its 2-pixel
// border), in game pixels.
const boardOrigin = { x: 10, y: 74 };
const card = { width: 71, height: 96 };
// The buttons' centres on the board control above the board picture, and the home page link.
const buttons = {
    Prediction: { x: 8 + 42, y: 8 + 11 }, 'New Back': { x: 99 + 42, y: 8 + 11 },
    Help: { x: 190 + 42, y: 8 + 11 }, About: { x: 280 + 42, y: 8 + 11 },
    link: { x: 16 + 60, y: 32 + 12 },
};
// A spot of the board where no card ever lies: between the columns and the stock, left of the
// omens' labels. A click there only gives the board the focus.
const bareBoard = { x: boardOrigin.x + 300, y: boardOrigin.y + 130 };

const unknownDesign = "God's design is unknown !";

const ranks = ['Ace', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine', 'Ten',
               'Jack', 'Queen', 'King'];
const suits = ['clubs', 'diamonds', 'hearts', 'spades'];
const cardPattern = `(?:${ranks.join('|')}) of (?:${suits.join('|')})`;

function position(text) {
    const match = /Waste: (.*?)\. Columns: (.*?)\. Stock: (?:(\d+) cards?|empty)\./.exec(text);
    if (!match)
        throw new Error(`the position cannot be read: ${JSON.stringify(text)}`);
    return {
        waste: match[1],
        columns: match[2].split(', ').map(top => (top === 'empty' ? null : top)),
        stock: Number(match[3] || 0),
        omens: text.split('\nOmens:\n')[1]?.split('\n') || [],
    };
}

const rank = name => ranks.indexOf(name.split(' of ')[0]);
const neighbours = (a, b) => [1, 12].includes((rank(a) - rank(b) + 13) % 13);
// The first column whose top card fits on the waste, or -1.
const fittingColumn = before =>
    before.columns.findIndex(top => top && neighbours(top, before.waste));

// A deal as the player's hand sees it: the cards left in each column (its top card's row) and the
// moves so far, which place the waste's top card.
const newDeal = () => ({ columnCards: [5, 5, 5, 5, 5], moves: 0 });

// Game points (window pixels) of the cards' centres.
const inBoard = (x, y) => ({ x: boardOrigin.x + x, y: boardOrigin.y + y });
const columnTop = (deal, column) => inBoard(column * card.width + card.width / 2,
    (deal.columnCards[column] - 1) * 5 + card.height / 2);
const stockTop = stock => inBoard((stock - 1) * 10 + card.width / 2, 150 + card.height / 2);
// The waste fans out 10 pixels a card until its top card would pass x = 280; a card dropped a
// little right of its top card lands on it.
const wasteDrop = deal => inBoard(Math.min(deal.moves * 10, 280) + 10 + card.width / 2,
                                  280 + 10 + card.height / 2);

// The sentence a move must give (column undefined: the stock's top card), and the kind of change
// it names.
function expectedMove(before, column) {
    if (column === undefined || column < 0) {
        const left = before.stock - 1;
        const rest = left === 0 ? 'the stock is empty' :
            `${left} card${left === 1 ? '' : 's'} left`;
        return [new RegExp(`^${cardPattern} from the stock; ${rest}\\.$`),
                left === 0 ? 'the last stock card' : 'a stock card'];
    }
    return [new RegExp(`^${before.columns[column]} from column ${column + 1}; ` +
                       `(?:${cardPattern} turned up|the column is empty)\\.` +
                       '( All columns are empty; the cards are being read\\.)?$'), null];
}

function kindOfColumnMove(sentence) {
    if (sentence.endsWith('the cards are being read.'))
        return 'the last column card';
    return sentence.includes('the column is empty') ? 'an emptied column' : 'a column card';
}

// Every sentence the page may say, by its shape.
const sentenceShapes = [
    new RegExp(`^${cardPattern} from the stock; (?:the stock is empty|1 card left|` +
               '(?:[2-9]|1\\d|2[0-5]) cards left)\\.$'),
    new RegExp(`^${cardPattern} from column [1-5]; (?:${cardPattern} turned up|` +
               'the column is empty)\\.(?: All columns are empty; the cards are being read\\.)?$'),
    new RegExp(`^${unknownDesign.replace(/[.*+?^${}()|[\]\\!]/g, '\\$&')}$`),
    /^New deal\.$/,
    new RegExp(`^New deal\\. Waste: ${cardPattern}\\. Columns: (?:${cardPattern}, ){4}` +
               `${cardPattern}\\. Stock: 26 cards\\.$`),
    /^The reading: (?:[A-Z][^.]*\. )*[A-Z][^.]*\.$/,
];

// Whether a move's sentence agrees with the position shown after it: the card named lies on
// the waste, and the column or the stock is left as the sentence says. Returns what disagrees.
function disagreement(sentence, after) {
    let match = new RegExp(`^(${cardPattern}) from column ([1-5]); (?:(${cardPattern}) turned up|` +
                           'the column is empty)\\.( All columns)?').exec(sentence);
    if (match) {
        const [, moved, column, turned, reading] = match;
        const top = after.columns[column - 1];
        if (!reading && after.waste !== moved)
            return `the waste shows ${after.waste}`;
        return (top || undefined) !== turned && `column ${column} shows ${top || 'nothing'}`;
    }
    match = new RegExp(`^(${cardPattern}) from the stock; (?:the stock is empty|(\\d+) cards? ` +
                       'left)').exec(sentence);
    if (match) {
        const [, moved, left] = match;
        if (after.waste !== moved)
            return `the waste shows ${after.waste}`;
        return after.stock !== Number(left || 0) && `the stock holds ${after.stock}`;
    }
    return false;
}

module.exports = {
    boardOrigin, card, buttons, bareBoard, unknownDesign, ranks, suits, cardPattern,
    position, neighbours, fittingColumn, newDeal, columnTop, stockTop, wasteDrop, expectedMove,
    kindOfColumnMove, sentenceShapes, disagreement,
};
