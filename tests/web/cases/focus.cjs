// The keys and the focus: once the focus has left the game, one click or tap on it gives the
// keys back; and every box and window takes the keys, however it was opened.
'use strict';

const board = require('../board.cjs');
const game = require('../game.cjs');
const { Skip } = require('../results.cjs');

// A point of the page outside the game, the grey around it, or a Skip where the game covers all.
async function outsideTheGame(tab) {
    const at = await tab.evaluate(() => {
        const screen = document.getElementById('screen');
        const corners = [[2, 2], [innerWidth - 3, 2], [2, innerHeight - 3],
                         [innerWidth - 3, innerHeight - 3]];
        const free = corners.find(([x, y]) => {
            const element = document.elementFromPoint(x, y);
            return element && element !== screen && !screen.contains(element);
        });
        return free && { x: free[0], y: free[1] };
    });
    if (!at)
        throw new Skip('the game covers the whole page');
    return at;
}

// How the focus leaves the game, and how the hand gives it back.
const leaving = {
    'a click on the page outside the game': async (tab, hand) =>
        hand.tap(await outsideTheGame(tab)),
    'the tab hidden and shown again': tab => tab.hideAndShow(),
};
const hands = {
    click: { touch: false, tap: (tab, at) => tab.mouse.click(at.x, at.y) },
    tap: { touch: true, tap: (tab, at) => tab.touch.tap(at) },
};

async function keysComeBack(t) {
    for (const [handName, hand] of Object.entries(hands)) {
        let tab;
        try {
            tab = await t.open({ touch: hand.touch, mobile: hand.touch });
            if (hand.touch)
                await game.needTouch(tab);
            for (const [way, leave] of Object.entries(leaving))
                await t.check(`after ${way}, one ${handName} on the game gives the keys back`,
                    async () => {
                        await leave(tab, { tap: at => hand.tap(tab, at) });
                        await game.sleep(300);
                        await hand.tap(tab, await game.gamePoint(tab, board.bareBoard));
                        await game.sleep(300);
                        return game.keysPlay(tab);
                    });
        } catch (error) {
            for (const way of Object.keys(leaving))
                await t.check(`after ${way}, one ${handName} on the game gives the keys back`,
                              () => { throw error; });
        } finally {
            if (tab)
                await t.close(tab);
        }
    }
}

// The blocked box, opened by the deal's last move made each way: Enter closes it, and the keys
// play on in the new deal.
const blockedBoxOpeners = [
    ['a key', game.hands.keys, false],
    ['a drag', game.hands.dragging, false],
    ['a double-click', game.hands.doubleClicking, false],
    ['a double tap', game.hands.doubleTapping, true],
];

async function blockedBoxes(t) {
    for (const [way, hand, touch] of blockedBoxOpeners)
        await t.check(`the blocked box opened by ${way}: Enter closes it, the keys play on`,
            async () => {
                const tab = await t.open({ touch, mobile: touch });
                try {
                    if (touch)
                        await game.needTouch(tab);
                    const ending = await game.playDeal(tab, hand);
                    if (ending !== 'blocked')
                        return `the first deal ended ${ending}; seed ${t.seed} no longer ` +
                            'blocks it';
                    return await game.keysPlay(tab);
                } finally {
                    await t.close(tab);
                }
            });
}

// A reading with no pair opens the same box from the closing's timer. With seed 7 and first-fit
// play by keys the first deal ends so.
async function noPairBox(t) {
    await t.check('the no-pair box of a reading: Enter closes it, the keys play on',
        async () => {
            const tab = await t.open({ seed: 7 });
            try {
                const ending = await game.playDeal(tab, game.hands.keys);
                if (ending !== 'no pair')
                    return `the first deal of seed 7 ended ${ending}, not in a reading ` +
                        'without a pair';
                return await game.keysPlay(tab);
            } finally {
                await t.close(tab);
            }
        });
}

// About and Help, opened by a click on their button or by their access key: each opens a window,
// Esc closes it, and the keys play on.
async function windowsTakeKeys(t) {
    const ways = ['About', 'Help'].flatMap(name => ['a click', `Alt+${name[0]}`].map(by =>
        [name, by, `${name} opened by ${by}: Esc closes it, the keys play on`]));
    let tab;
    try {
        tab = await t.open();
    } catch (error) {
        // A game that does not start fails each case, and the group goes on.
        for (const [, , line] of ways)
            await t.check(line, () => { throw error; });
        return;
    }
    try {
        for (const [name, by, line] of ways)
            await t.check(line, async () => {
                if (by === 'a click') {
                    const at = await game.gamePoint(tab, board.buttons[name]);
                    await tab.mouse.click(at.x, at.y);
                } else {
                    await tab.press(by);
                }
                const opened = await game.until(`${name} to open`,
                    async () => (await game.windows(tab)).length > 1, 5000)
                    .catch(() => false);
                if (!opened)
                    return `${by} opened no window`;
                await t.shot(tab, `${name.toLowerCase()}-by-${
                    by === 'a click' ? 'click' : 'key'}`);
                await game.sleep(300);
                await tab.press('Escape');
                const closed = await game.until(`${name} to close`,
                    async () => (await game.windows(tab)).length === 1, 5000)
                    .catch(() => false);
                if (!closed) {
                    const focus = await game.focused(tab);
                    await game.closeWindows(tab);
                    return `Esc left ${name} open (the focus on ${focus})`;
                }
                return game.keysPlay(tab);
            });
    } finally {
        await t.close(tab);
    }
}

module.exports = async function focus(t) {
    await keysComeBack(t);
    await blockedBoxes(t);
    await windowsTakeKeys(t);
    await noPairBox(t);
};
