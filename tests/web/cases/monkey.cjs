// Random real input, as the desktop's monkey sends the board, here through the browser: clicks,
// double-clicks, drags, taps and keys anywhere in the game, its boxes and windows included, for
// a bounded time (ZORVANE_MONKEY_SECONDS, default 60) from a printed seed (ZORVANE_MONKEY_SEED
// replays it). Afterwards: no page or console error, every sentence said has a known shape and
// agrees with the position it left, and the game still plays.
'use strict';

const board = require('../board.cjs');
const game = require('../game.cjs');

// A small generator whose whole state is its seed (mulberry32).
function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let x = state;
        x = Math.imul(x ^ (x >>> 15), x | 1);
        x ^= x + Math.imul(x ^ (x >>> 7), x | 61);
        return ((x ^ (x >>> 14)) >>> 0) / 4294967296;
    };
    const below = n => Math.floor(next() * n);
    return { next, below, pick: list => list[below(list.length)] };
}

const keys = ['Space', '0', '1', '2', '3', '4', '5', 'Enter', 'Escape', 'Tab', 'Alt+P', 'Alt+N',
              'Alt+H', 'Alt+A', 'Alt+O', 'Alt+X'];

// Where the hand goes: often where the game can be played (the columns' and the stock's cards,
// the waste, the buttons), otherwise anywhere in a window shown, a box or window above the game
// as often as the game itself; never outside the viewport, where a window may reach.
function target(random, shown, geo) {
    const { x, y } = anywhere(random, shown, geo);
    return { x: Math.min(Math.max(x, 1), geo.inner.width - 2),
             y: Math.min(Math.max(y, 1), geo.inner.height - 2) };
}

function anywhere(random, shown, geo) {
    if (shown.length === 1 && random.next() < 0.6) {
        const deal = { columnCards: Array.from({ length: 5 }, () => 1 + random.below(5)),
                       moves: random.below(30) };
        const spots = [board.columnTop(deal, random.below(5)), board.stockTop(1 + random.below(26)),
                       board.wasteDrop(deal), ...Object.values(board.buttons), board.bareBoard];
        return game.toPage(geo, random.pick(spots));
    }
    const { frame } = shown.length > 1 && random.next() < 0.7 ?
        random.pick(shown.slice(1)) : shown[0];
    return { x: frame.x + 1 + random.next() * (frame.width - 2),
             y: frame.y + 1 + random.next() * (frame.height - 2) };
}

async function act(tab, random, touch) {
    const shown = await game.windows(tab);
    const geo = await game.geometry(tab);
    const at = target(random, shown, geo);
    const kinds = ['click', 'dblclick', 'drag', 'key', 'key', ...(touch ? ['tap', 'touch'] : [])];
    switch (random.pick(kinds)) {
    case 'click':
        return tab.mouse.click(at.x, at.y);
    case 'dblclick':
        await tab.mouse.move(at.x, at.y);
        return tab.mouse.dblclick(at.x, at.y);
    case 'drag':
        return game.mouseDrag(tab, at, target(random, shown, geo));
    case 'tap':
        return random.next() < 0.5 ? tab.touch.tap(at) : tab.touch.doubleTap(at);
    case 'touch':
        return tab.touch.drag(at, target(random, shown, geo));
    default:
        return tab.press(random.pick(keys));
    }
}

// Every sentence of a known shape; each move's sentence, said alone and not ending the deal,
// agreeing with the position once its task was done.
function wrongSentences(said) {
    const wrong = [];
    said.forEach(({ text, position, alone }, index) => {
        if (!board.sentenceShapes.some(shape => shape.test(text)))
            wrong.push(`unknown sentence ${JSON.stringify(text)}`);
        else if (alone && said[index + 1]?.text !== board.unknownDesign) {
            let after;
            try {
                after = board.position(position);
            } catch (error) {
                return;
            }
            const disagrees = board.disagreement(text, after);
            if (disagrees)
                wrong.push(`${JSON.stringify(text)} but ${disagrees}`);
        }
    });
    return wrong;
}

module.exports = async function monkey(t) {
    const seconds = Number(process.env.ZORVANE_MONKEY_SECONDS || 60);
    const seed = Number(process.env.ZORVANE_MONKEY_SEED || Math.floor(Math.random() * 2 ** 31));
    const random = generator(seed);
    const tab = await t.open({ touch: true, mobile: true,
                               viewport: { width: 480, height: 640 } });
    try {
        const touch = await game.needTouch(tab).then(() => true, () => false);
        console.log(`   monkey (${t.engine}): seed ${seed} for ${seconds} s, ` +
                    `${touch ? 'with' : 'without'} touch; replay with ` +
                    `ZORVANE_MONKEY_SEED=${seed} ZORVANE_ENGINES=${t.engine} ZORVANE_CASES=monkey`);
        let actions = 0;
        const deadline = Date.now() + seconds * 1000;
        let stuck = null;
        while (Date.now() < deadline && !stuck) {
            await act(tab, random, touch).catch(error => {
                stuck = `action ${actions + 1}: ${error.message.split('\n')[0]}`;
            });
            ++actions;
            await game.sleep(random.below(150));
        }
        console.log(`   monkey (${t.engine}): ${actions} actions, ${
            (await game.heard(tab)).length} sentences`);
        await t.shot(tab, 'monkey');
        await t.check(`random input from seed ${seed}: the driver could send it all`, () =>
            !stuck || stuck);
        await t.check(`random input from seed ${seed}: no page or console error`, async () => {
            const problems = await tab.evaluate(() => window.problems.splice(0));
            return problems.length === 0 || problems.slice(0, 5).join('; ');
        });
        await t.check(`random input from seed ${seed}: every sentence of a known shape, ` +
                      'agreeing with the position', async () => {
            const wrong = wrongSentences(await tab.evaluate(() => window.said));
            return wrong.length === 0 || wrong.slice(0, 5).join('; ');
        });
        await t.check(`random input from seed ${seed}: the game still plays`, async () => {
            // A reading may still be laid out; then Esc and Enter close what is open, a click
            // on the bare board gives it the keys, and a key plays.
            await game.sleep(2000);
            for (let attempt = 0; ; ++attempt) {
                if (!(await game.closeWindows(tab)))
                    return `a window stays open (the focus on ${await game.focused(tab)})`;
                const at = await game.gamePoint(tab, board.bareBoard);
                await tab.mouse.click(at.x, at.y);
                await game.sleep(300);
                const played = await game.keysPlay(tab);
                if (played === true || attempt === 2)
                    return played;
                await game.sleep(1000);
            }
        });
    } finally {
        await t.close(tab);
    }
};
