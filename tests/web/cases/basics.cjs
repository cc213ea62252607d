// The page as a player first meets it at a desktop's size: what it paints, deals played to their
// ends by keys, pointer and touch with one sentence for every kind of change, the card back kept
// in the browser, the links and the manual, the languages, a device scale of 2.
'use strict';

const board = require('../board.cjs');
const game = require('../game.cjs');
const { Skip } = require('../results.cjs');

const homePage = 'https://www.zorvane.example/';
const near = (a, b) => Math.abs(a - b) <= 1;
const round = value => Math.round(value * 100) / 100;
// A window where the game fits at one CSS pixel a game pixel, so that the sheets' pixels can be
// compared with the canvas's.
const snug = { width: 480, height: 500 };

// The kinds of change a player hears, each in one sentence of its own.
const kindsOfChange = ['a stock card', 'the last stock card', 'a column card',
    'an emptied column', 'the last column card', 'a reading', 'the blocked message',
    'a new deal'];

// A check on a tab of its own, closed afterwards.
async function onTab(t, options, run) {
    const tab = await t.open(options);
    try {
        return await run(tab);
    } finally {
        await t.close(tab);
    }
}

// The canvas pixels per game pixel, where whole.
async function pixelScale(tab) {
    return (await game.geometry(tab)).perPixel;
}

async function firstPage(t) {
    const tab = await t.open();
    try {
        await t.shot(tab, 'page');
        const facts = await game.pageFacts(tab);
        const geo = await game.geometry(tab);
        await t.check('the page is titled after the game, its language English', () =>
            (facts.title === 'Zorvane 1.2' && facts.lang === 'en') ||
            `title "${facts.title}", language "${facts.lang}"`);
        await t.check('the loading note gives way to the game', () =>
            !facts.statusShown || 'still shown');
        const perPixel = geo.perPixel;
        await t.check('the window shows whole and centred, its canvas as sharp as the screen',
            () => (near(geo.canvas.width, geo.box.width * geo.ratio) &&
             near(geo.canvas.height, geo.box.height * geo.ratio) &&
             near(geo.box.width, geo.window.width * geo.scale) &&
             near(geo.box.x * 2 + geo.box.width, facts.page.width) &&
             near(geo.box.y * 2 + geo.box.height, facts.page.height)) ||
            `canvas ${geo.canvas.width}x${geo.canvas.height} shown at ` +
            `${JSON.stringify(geo.box)} in ${facts.page.width}x${facts.page.height}`);
        await t.check('the deal is painted pixel for pixel from the card sheets', async () => {
            if (!Number.isInteger(perPixel))
                throw new Skip(`at 800x600 the page shows ${round(perPixel)} canvas pixels a ` +
                               'game pixel (the whole scale is tried at a device scale of 2)');
            return dealPainted(tab, perPixel);
        });
        await t.check('the position is kept under a heading named like the board', () =>
            facts.positionName === 'Board' || `the heading is "${facts.positionName}"`);
        const since = (await game.heard(tab)).length;
        await tab.press('Space');
        const [sentence] = await game.sentencesAfter(tab, since);
        await t.check('what a screen reader reaches: the sentence in a polite live region, ' +
                      'the position under its heading', () => screenReaderView(tab, sentence));
    } finally {
        await t.close(tab);
    }
}

// The stock's top card face down, the waste's and the columns' top cards face up, each exactly
// as the sheets hold them, where the desktop draws them, each game pixel a block of `perPixel`.
async function dealPainted(tab, perPixel) {
    const { waste, columns } = board.position(await game.positionText(tab));
    const cells = [['back 0', { x: 250, y: 150 }], [waste, { x: 0, y: 280 }],
        ...columns.map((top, column) => [top, { x: column * board.card.width, y: 20 }])];
    const wrong = [];
    for (const [name, at] of cells)
        if (!(await game.showsCell(tab, name, at, perPixel)))
            wrong.push(`${name} at (${at.x}, ${at.y})`);
    return wrong.length === 0 || `not shown: ${wrong.join(', ')}`;
}

// Chromium's accessibility tree, as screen readers get it: a live status holding the last
// sentence, and a heading named like the board followed by the whole position.
async function screenReaderView(tab, sentence) {
    if (!tab.cdp)
        throw new Skip('only Chromium\'s protocol shows the accessibility tree');
    const session = await tab.cdp();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map(node => [node.nodeId, node]));
    const textBelow = node => (node.childIds || []).map(id => byId.get(id)).filter(Boolean)
        .map(child => (child.role?.value === 'StaticText' ? child.name?.value || '' :
            textBelow(child))).join('');
    const property = (node, name) => node.properties?.find(p => p.name === name)?.value?.value;
    const live = nodes.filter(node => node.role?.value === 'status' &&
                                      textBelow(node).includes(sentence));
    const heading = nodes.find(node => node.role?.value === 'heading' &&
                                       node.name?.value === 'Board');
    const positionShown = nodes.some(node => node.role?.value === 'StaticText' &&
        (node.name?.value || '').startsWith('Waste: '));
    if (live.length !== 1 || property(live[0], 'live') !== 'polite')
        return `the sentence is in ${live.length} status region(s), live: ${
            live.map(node => property(node, 'live')).join(', ')}`;
    return (heading !== undefined && positionShown) ||
        `heading ${heading ? '' : 'not '}found, position ${positionShown ? '' : 'not '}found`;
}

// Two deals by keys, one blocked and closed by Enter, one read; then Alt+P deals anew. Every
// kind of change is heard, each in a sentence of its own.
async function keys(t) {
    const kinds = {};
    await onTab(t, {}, async tab => {
        await t.check('two deals played by keys: one blocked, its box closed by Enter, one read',
            async () => {
                const endings = [];
                for (let i = 0; i < 2; ++i)
                    endings.push(await game.playDeal(tab, game.hands.keys,
                                                     { kinds, shots: t.out }));
                return (endings[0] === 'blocked' && endings[1] === 'omens') ||
                    `the deals ended ${endings.join(', ')}; seed ${t.seed} no longer gives both`;
            });
        await t.check('Alt+P presses Prediction', async () => {
            const since = (await game.heard(tab)).length;
            await tab.press('Alt+P');
            const [dealt] = await game.sentencesAfter(tab, since).catch(() => ['nothing']);
            return dealt.startsWith('New deal. Waste: ') ||
                `the page said ${JSON.stringify(dealt)}`;
        });
    });
    for (const kind of kindsOfChange)
        if (kinds[kind])
            console.log(`   heard for ${kind} (${t.engine}): ${JSON.stringify(kinds[kind])}`);
    await t.check('the live region said one sentence for every kind of change', () => {
        const missing = kindsOfChange.filter(kind => !kinds[kind]);
        return missing.length === 0 || `never heard: ${missing.join(', ')}`;
    });
}

async function pointer(t) {
    await t.check('a deal played by drags and double-clicks, its box closed by a click', () =>
        onTab(t, {}, async tab => {
            const deal = board.newDeal();
            const ending = await game.playDeal(tab, game.hands.pointer,
                                               { deal, closeBox: game.clickOk });
            return (ending === 'blocked' && deal.dragged > 0) ||
                `the deal ended ${ending} after ${deal.dragged || 0} drags`;
        }));
}

// A tap does what a click does, a double tap a double-click, a finger's drag a drag.
async function touch(t) {
    const ways = ['a double tap on the stock', 'a double tap on a column', 'a drag onto the waste'];
    const done = {};
    let failure = null;
    try {
        await onTab(t, { touch: true }, async tab => {
            await game.needTouch(tab);
            const deal = board.newDeal();
            for (let moves = 0; moves < 20 && ways.some(way => !done[way]); ++moves) {
                const text = await game.positionText(tab);
                const before = board.position(text);
                const geo = await game.geometry(tab);
                const column = board.fittingColumn(before);
                const since = (await game.heard(tab)).length;
                let way;
                if (column < 0) {
                    way = ways[0];
                    await tab.touch.doubleTap(game.toPage(geo, board.stockTop(before.stock)));
                } else {
                    way = done[ways[2]] ? ways[1] : ways[2];
                    const from = game.toPage(geo, board.columnTop(deal, column));
                    if (way === ways[2])
                        await tab.touch.drag(from, game.toPage(geo, board.wasteDrop(deal)));
                    else
                        await tab.touch.doubleTap(from);
                    --deal.columnCards[column];
                }
                ++deal.moves;
                const [pattern] = board.expectedMove(before, column);
                const [sentence] = await game.sentencesAfter(tab, since, 1, 5000)
                    .catch(() => ['']);
                if (!pattern.test(sentence)) {
                    failure = [way, `after ${text} the page said ${JSON.stringify(sentence)}`];
                    return;
                }
                done[way] = true;
                await game.until('the position to change',
                                 async () => (await game.positionText(tab)) !== text);
            }
        });
    } catch (error) {
        for (const way of ways)
            await t.check(`by touch: ${way}`, () => { throw error; });
        return;
    }
    for (const way of ways)
        await t.check(`by touch: ${way}`, () => (failure && failure[0] === way ? failure[1] :
            done[way] || (failure ? 'not tried after an earlier way failed' :
                'not reached in 20 moves')));
}

// The card back: New Back shows the next one on the stock, the choice comes back after a
// reload, and a stored value that is no back gives the first one.
async function storage(t) {
    await onTab(t, { viewport: snug }, async tab => {
        const stock = { x: 250, y: 150 };
        const perPixel = await pixelScale(tab);
        const at = await game.gamePoint(tab, board.buttons['New Back']);
        await tab.mouse.click(at.x, at.y);
        await game.until('the second back on the stock',
                         () => game.showsCell(tab, 'back 1', stock, perPixel), 5000)
            .catch(() => {});
        const chosen = await game.showsCell(tab, 'back 1', stock, perPixel);
        await t.reload(tab);
        const kept = await game.showsCell(tab, 'back 1', stock, perPixel);
        await t.check('New Back shows the next back, and the browser keeps it across a reload',
            () => (chosen && kept) || `the second back ${chosen ? '' : 'not '}shown after ` +
                  `New Back, ${kept ? '' : 'not '}after the reload`);
        const stored = await tab.evaluate(() => Object.keys(localStorage)
            .filter(key => key.startsWith('qt-v0-')));
        for (const hostile of ['7.5', '-1', '1e9', 'NaN', '"><script>', '\u0000'])
            await t.check(`a stored back of ${JSON.stringify(hostile)} gives the first back`,
                async () => {
                    await tab.evaluate(([keys, value]) => {
                        for (const key of keys)
                            localStorage.setItem(key, value);
                    }, [stored, hostile]);
                    await t.reload(tab);
                    if (stored.length === 0)
                        return 'nothing of the game in localStorage';
                    return (await game.showsCell(tab, 'back 0', stock, perPixel)) ||
                        'the first back is not on the stock';
                });
    });
}

// The home page link and Help's manual each open in a tab of their own. In a right-to-left
// language the buttons and the link above the board mirror across it.
async function links(t, tab, language = 'en', dir = 'ltr') {
    const across = point => ({ x: dir === 'rtl' ? 375 - point.x : point.x, y: point.y });
    if (language === 'en' || dir === 'rtl')
        await t.check(`the web page link opens the home page in a new tab (${language})`,
            async () => {
                const at = await game.gamePoint(tab, across(board.buttons.link));
                const home = await tab.newTabFrom(() => tab.mouse.click(at.x, at.y));
                return home?.url === homePage || `opened ${home ? home.url : 'no tab'}`;
            });
    await t.check(`Help opens the manual in ${language} in a new tab, served beside the game`,
        async () => {
            // Help, then Enter, which follows its link to the manual.
            const at = await game.gamePoint(tab, across(board.buttons.Help));
            await tab.mouse.click(at.x, at.y);
            await game.sleep(1000);
            await t.shot(tab, `help-${language}`);
            const manual = await tab.newTabFrom(() => tab.press('Enter'));
            const expected = language === 'en' ? 'index.html' : `index.${language}.html`;
            await tab.press('Escape');
            return (manual?.url === `${t.address}manual/${expected}` && manual.title !== '') ||
                `opened ${manual ? `${manual.url} titled "${manual.title}"` : 'no tab'}`;
        });
}

async function languages(t) {
    for (const [locale, language, dir] of [['de-DE', 'de', 'ltr'], ['ja-JP', 'ja', 'ltr'],
                                           ['ar-EG', 'ar', 'rtl']]) {
        const name = `a ${locale} browser gets the game in ${language}, and the page says so`;
        let tab;
        try {
            tab = await t.open({ locale });
            await game.needLocale(tab, locale);
        } catch (error) {
            if (tab)
                await t.close(tab);
            await t.check(name, () => { throw error; });
            continue;
        }
        try {
            await t.shot(tab, `page-${language}`);
            const facts = await game.pageFacts(tab);
            const words = await game.positionText(tab);
            const english = /Waste: |Columns: |Stock: /.test(words);
            await t.check(name, () => (facts.lang === language && facts.dir === dir &&
                                       !english && facts.positionName !== 'Board') ||
                `page language "${facts.lang}", direction "${facts.dir}", heading ` +
                `"${facts.positionName}", position ${JSON.stringify(words.slice(0, 60))}`);
            await links(t, tab, language, dir);
        } finally {
            await t.close(tab);
        }
    }
}

// At a device pixel ratio of 2, in a window the game just fits, each game pixel is a block of
// 2 x 2 device pixels, the cards exactly the sheets'.
async function scaleTwo(t) {
    await t.check('at a device scale of 2 the game is sharp: each pixel a 2 x 2 block', () =>
        onTab(t, { scale: 2, viewport: snug }, async tab => {
            await game.needScale(tab, 2);
            await t.shot(tab, 'page-scale-2');
            const geo = await game.geometry(tab);
            const perPixel = geo.perPixel;
            if (perPixel !== 2)
                return `canvas ${geo.canvas.width}x${geo.canvas.height} at ${geo.box.width}x` +
                    `${geo.box.height} CSS pixels`;
            return dealPainted(tab, perPixel);
        }));
}

module.exports = async function basics(t) {
    await firstPage(t);
    await keys(t);
    await pointer(t);
    await touch(t);
    await storage(t);
    await onTab(t, {}, tab => links(t, tab));
    await languages(t);
    await scaleTwo(t);
};
