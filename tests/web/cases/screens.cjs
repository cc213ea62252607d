// The game on the screens of phones, tablets and desktops: the whole of it shows with no
// scrolling, the page says its scale, and a tap, a double tap and a drag each land on what the
// player sees; turned from portrait to landscape, it fits again.
'use strict';

const board = require('../board.cjs');
const game = require('../game.cjs');
const { Skip } = require('../results.cjs');

const screens = [
    { name: 'phone', width: 360, height: 740, touch: true },
    { name: 'small phone', width: 320, height: 568, touch: true },
    { name: 'phone turned', width: 740, height: 360, touch: true },
    { name: 'tablet', width: 768, height: 1024, touch: true },
    { name: 'desktop', width: 1280, height: 800, touch: false },
    { name: 'phone', width: 360, height: 740, touch: true, scale: 3 },
];

const label = screen => `${screen.width}x${screen.height} ${screen.name}` +
    (screen.scale ? ` at device scale ${screen.scale}` : '');
const file = screen => `screen-${screen.width}x${screen.height}` +
    (screen.scale ? `-x${screen.scale}` : '');
const round = value => Math.round(value * 100) / 100;

// Whether the whole game lies in what the player sees (the visual viewport, which a phone's
// browser may zoom) and the page neither scrolls nor pans.
function fits(geo) {
    const { box, inner, scroll, visual } = geo;
    const seen = { left: visual.x - 0.5, top: visual.y - 0.5,
                   right: visual.x + visual.width + 0.5, bottom: visual.y + visual.height + 0.5 };
    return (box.x >= seen.left && box.y >= seen.top && box.x + box.width <= seen.right &&
            box.y + box.height <= seen.bottom && scroll.width <= inner.width &&
            scroll.height <= inner.height && visual.width >= inner.width - 0.5 &&
            visual.height >= inner.height - 0.5) ||
        `the game at ${round(box.x)},${round(box.y)} ${round(box.width)}x${round(box.height)} ` +
        `seen through ${round(visual.width)}x${round(visual.height)} at zoom ${
            round(visual.zoom)} of ${inner.width}x${inner.height}, the page ${scroll.width}x` +
        `${scroll.height}`;
}

function reportsScale(geo) {
    const { reported, window, box } = geo;
    if (reported === null)
        return 'the page reports no scale (#screen data-scale)';
    if (!(Number.isInteger(window.width) && window.width > 0 && Number.isInteger(window.height) &&
          window.height > 0))
        return `the page reports the game as ${window.width}x${window.height}`;
    return Math.abs(box.width - window.width * reported) <= 1 ||
        `scale ${reported} reported, the game shown ${round(box.width)} CSS pixels wide`;
}

// One move and the sentence and position it must give: true, or what went wrong.
async function move(tab, what, act, check) {
    const text = await game.positionText(tab);
    const since = (await game.heard(tab)).length;
    await act();
    const [sentence] = await game.sentencesAfter(tab, since, 1, 5000).catch(() => [null]);
    if (sentence === null)
        return `${what} did nothing`;
    const after = await game.until('the position to change', async () => {
        const now = await game.positionText(tab);
        return now !== text && now;
    }, 5000).catch(() => text);
    return check(sentence, board.position(after)) ||
        `${what}: the page said ${JSON.stringify(sentence)}, the position ${JSON.stringify(after)}`;
}

// A tap on Prediction deals anew; a double tap on the stock turns its top card (again until a
// column's top card fits); a drag lays that card on the waste. `hand` taps, double-taps, drags.
async function tapDoubleTapDrag(tab, hand) {
    const point = async p => game.gamePoint(tab, p);
    const dealt = await move(tab, 'a tap on Prediction',
        async () => hand.tap(await point(board.buttons.Prediction)),
        (sentence, after) => sentence.startsWith('New deal. Waste: ') &&
            sentence.endsWith(`Waste: ${after.waste}. Columns: ${after.columns.join(', ')}. ` +
                              'Stock: 26 cards.'));
    if (dealt !== true)
        return dealt;
    const deal = board.newDeal();
    let before = board.position(await game.positionText(tab));
    do {
        const turned = await move(tab, 'a double tap on the stock',
            async () => hand.doubleTap(await point(board.stockTop(before.stock))),
            (sentence, after) => board.expectedMove(before, -1)[0].test(sentence) &&
                !board.disagreement(sentence, after));
        if (turned !== true)
            return turned;
        ++deal.moves;
        before = board.position(await game.positionText(tab));
    } while (board.fittingColumn(before) < 0 && before.stock > 0);
    const column = board.fittingColumn(before);
    if (column < 0)
        return 'no column card fitted in the whole stock';
    return move(tab, `a drag from column ${column + 1} onto the waste`,
        async () => hand.drag(await point(board.columnTop(deal, column)),
                              await point(board.wasteDrop(deal))),
        (sentence, after) => board.expectedMove(before, column)[0].test(sentence) &&
            !board.disagreement(sentence, after));
}

const byTouch = tab => tab.touch;
const byMouse = tab => ({
    tap: at => tab.mouse.click(at.x, at.y),
    doubleTap: async at => {
        await tab.mouse.move(at.x, at.y);
        await tab.mouse.dblclick(at.x, at.y);
    },
    drag: (from, to) => game.mouseDrag(tab, from, to),
});

async function screenCases(t, screen) {
    const name = label(screen);
    const viewport = { width: screen.width, height: screen.height };
    const cases = [`the whole game shows at ${name}, with no scrolling`,
                   `the page reports its scale at ${name}`,
                   `a ${screen.touch ? 'tap, a double tap' : 'click, a double-click'} and a ` +
                   `drag make their moves at ${name}`];
    let tab;
    try {
        tab = await t.open({ viewport, touch: screen.touch, mobile: screen.touch,
                             scale: screen.scale || 1 });
        if (screen.scale)
            await game.needScale(tab, screen.scale);
    } catch (error) {
        if (tab)
            await t.close(tab);
        for (const line of cases)
            await t.check(line, () => { throw error; });
        return;
    }
    try {
        await game.sleep(300);
        await t.shot(tab, file(screen));
        const geo = await game.geometry(tab);
        console.log(`   ${name} (${t.engine}): scale ${round(geo.scale)}${
            geo.reported === null ? ' (measured)' : ''}, card ${round(71 * geo.scale)} x ${
            round(96 * geo.scale)} CSS px, ${round(geo.perPixel)
            } canvas px per game px, devicePixelRatio ${geo.ratio}${
            geo.visual.zoom === 1 ? '' : `, zoomed ${round(geo.visual.zoom)}`}`);
        await t.check(cases[0], () => fits(geo));
        await t.check(cases[1], () => reportsScale(geo));
        if (screen.touch) {
            let touchSkip = null;
            await t.check(cases[2], async () => {
                try {
                    await game.needTouch(tab);
                } catch (error) {
                    touchSkip = error;
                    throw error;
                }
                return tapDoubleTapDrag(tab, byTouch(tab));
            });
            // Where touch cannot be had, the mouse at least shows where the points land.
            if (touchSkip instanceof Skip)
                await t.check(`a click, a double-click and a drag make their moves at ${name}`,
                              () => tapDoubleTapDrag(tab, byMouse(tab)));
        } else {
            await t.check(cases[2], () => tapDoubleTapDrag(tab, byMouse(tab)));
        }
    } finally {
        await t.close(tab);
    }
}

// The phone turned from portrait to landscape: the game fits again, and a tap still hits.
async function refit(t) {
    await t.check('turned from 360x740 to 740x360, the game fits again and a tap still hits',
        async () => {
            const tab = await t.open({ viewport: { width: 360, height: 740 }, touch: true,
                                       mobile: true });
            try {
                const hand = await game.needTouch(tab).then(() => byTouch(tab),
                                                           () => byMouse(tab));
                const before = await game.geometry(tab);
                await tab.setViewport({ width: 740, height: 360 });
                const after = await game.until('the game to fit again', async () => {
                    const geo = await game.geometry(tab);
                    return fits(geo) === true && geo;
                }, 5000).catch(() => null);
                await t.shot(tab, 'screen-turned');
                if (!after)
                    return `after turning: ${fits(await game.geometry(tab))}`;
                console.log(`   turned (${t.engine}): scale ${round(before.scale)} then ${
                    round(after.scale)}`);
                const dealt = await move(tab, 'a tap on Prediction after turning',
                    async () => hand.tap(await game.gamePoint(tab, board.buttons.Prediction)),
                    sentence => sentence.startsWith('New deal. Waste: '));
                return dealt;
            } finally {
                await t.close(tab);
            }
        });
}

module.exports = async function screensGroup(t) {
    for (const screen of screens)
        await screenCases(t, screen);
    await refit(t);
};
