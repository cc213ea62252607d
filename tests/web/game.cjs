// The game's page as the cases see it, in any engine: its windows and their scale, what it says,
// the board's points turned into the page's, deals played by keys, pointer or touch.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const board = require('./board.cjs');
const { Skip } = require('./results.cjs');

const loadTimeoutMs = 60000;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function until(what, probe, timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
        const value = await probe();
        if (value)
            return value;
        if (Date.now() > deadline)
            throw new Error(`${what} did not happen within ${timeoutMs} ms`);
        await sleep(50);
    }
}

// ---- The page's windows ----

// Qt's windows shown, the main window first: where each one's canvas lies, its frame with the
// title bar, and the canvas's own pixels.
const windows = tab => tab.evaluate(() => window.qtCanvases().map(canvas => {
    const box = canvas.getBoundingClientRect();
    const frame = canvas.closest('.qt-window')?.getBoundingClientRect() || box;
    return { x: box.x, y: box.y, width: box.width, height: box.height,
             frame: { x: frame.x, y: frame.y, width: frame.width, height: frame.height },
             pixels: { width: canvas.width, height: canvas.height } };
}));

// Whether the main window's canvas holds anything but one colour: whether the game has painted.
const painted = tab => tab.evaluate(() => {
    const [canvas] = window.qtCanvases();
    if (!canvas)
        return false;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 4; i < pixels.length; i += 4)
        for (let c = 0; c < 3; ++c)
            if (pixels[i + c] !== pixels[c])
                return true;
    return false;
});

const positionText = tab =>
    tab.evaluate(() => document.getElementById('position').textContent);
const heard = tab => tab.evaluate(() => window.heard);

async function waitForGame(tab) {
    await until('a painted deal', () => painted(tab), loadTimeoutMs);
    await until('the position', () => positionText(tab), loadTimeoutMs);
}

// The sentences the live region was given after the first `since`, once there are `count`.
async function sentencesAfter(tab, since, count = 1, timeoutMs = 10000) {
    return until(`${count} new sentence(s) in the live region`, async () => {
        const all = await heard(tab);
        return all.length >= since + count && all.slice(since);
    }, timeoutMs);
}

// Where the game lies in the page and at what scale: the main window's canvas, the page's
// scale of CSS pixels per game pixel where the page reports it (measured from the canvas where
// it does not), and what the page holds.
async function geometry(tab) {
    const facts = await tab.evaluate(() => {
        const data = document.getElementById('screen').dataset;
        const root = document.documentElement;
        const seen = window.visualViewport;
        return { scale: data.scale, gameWidth: data.gameWidth, gameHeight: data.gameHeight,
                 ratio: window.devicePixelRatio, inner: { width: innerWidth, height: innerHeight },
                 scroll: { width: root.scrollWidth, height: root.scrollHeight },
                 visual: { x: seen.offsetLeft, y: seen.offsetTop, width: seen.width,
                           height: seen.height, zoom: seen.scale } };
    });
    const [main] = await windows(tab);
    if (!main)
        throw new Error('the game shows no window');
    const reported = Number(facts.scale);
    // The window's size comes from the program, through the page: it has no other home.
    const window = { width: Number(facts.gameWidth), height: Number(facts.gameHeight) };
    const scale = reported > 0 ? reported : main.width / window.width;
    return { ...facts, box: main, canvas: main.pixels, window, scale,
             reported: facts.scale !== undefined && reported > 0 ? reported : null,
             // Device pixels per game pixel: the page's screen is rounded up to whole CSS
             // pixels, so the canvas may hold a sliver more than the window.
             perPixel: scale * facts.ratio };
}

// A game point (window pixels) in the page's CSS pixels.
const toPage = (geo, point) => ({ x: geo.box.x + point.x * geo.scale,
                                  y: geo.box.y + point.y * geo.scale });
const gamePoint = async (tab, point) => toPage(await geometry(tab), point);

// ---- What the driver can do, asked of the page ----

// Whether a driver's touch reaches the page as touch: a tap on the bare board, which does
// nothing but give the board the focus, and the kind of pointer the page saw.
async function needTouch(tab) {
    if (tab.touchChecked)
        return;
    const since = (await tab.evaluate(() => window.pointerTypes.length));
    await tab.touch.tap(await gamePoint(tab, board.bareBoard));
    const seen = await until('the tap', () => tab.evaluate(
        count => window.pointerTypes.length > count && window.pointerTypes.slice(count), since),
        3000).catch(() => []);
    if (!seen.includes('touch'))
        throw new Skip(`the driver's touch reaches the page as ${
            seen.length ? `a ${seen.join(', ')} pointer` : 'no pointer at all'}`);
    tab.touchChecked = true;
}

async function needScale(tab, scale) {
    const ratio = await tab.evaluate(() => window.devicePixelRatio);
    if (ratio !== scale)
        throw new Skip(`the driver gives no device scale of ${scale} (devicePixelRatio ${ratio})`);
}

async function needLocale(tab, locale) {
    const language = await tab.evaluate(() => navigator.language);
    if (language.split('-')[0] !== locale.split('-')[0])
        throw new Skip(`the driver gives no ${locale} browser (navigator.language ${language})`);
}

// ---- Hands: moves by keys, pointer or touch ----

const hands = {
    keys: {
        column: (tab, deal, column) => tab.press(String(column + 1)),
        stock: tab => tab.press('Space'),
    },
    // Hovering arms the card; the double-click moves it. While the waste still fans out at its
    // first step, every other column card is dragged onto it instead.
    pointer: {
        async column(tab, deal, column) {
            const geo = await geometry(tab);
            const from = toPage(geo, board.columnTop(deal, column));
            if (deal.moves < 28 && deal.moves % 2 === 0) {
                deal.dragged = (deal.dragged || 0) + 1;
                await mouseDrag(tab, from, toPage(geo, board.wasteDrop(deal)));
            } else {
                await tab.mouse.move(from.x, from.y);
                await tab.mouse.dblclick(from.x, from.y);
            }
        },
        async stock(tab, deal, stock) {
            const at = await gamePoint(tab, board.stockTop(stock));
            await tab.mouse.move(at.x, at.y);
            await tab.mouse.dblclick(at.x, at.y);
        },
    },
    // Only the last moves by the hand, the rest by keys: each way a deal may end.
    dragging: {
        async column(tab, deal, column) {
            const geo = await geometry(tab);
            await mouseDrag(tab, toPage(geo, board.columnTop(deal, column)),
                            toPage(geo, board.wasteDrop(deal)));
        },
    },
    doubleClicking: {
        async column(tab, deal, column) {
            const at = await gamePoint(tab, board.columnTop(deal, column));
            await tab.mouse.move(at.x, at.y);
            await tab.mouse.dblclick(at.x, at.y);
        },
    },
    doubleTapping: {
        async column(tab, deal, column) {
            await tab.touch.doubleTap(await gamePoint(tab, board.columnTop(deal, column)));
        },
    },
};

async function mouseDrag(tab, from, to) {
    await tab.mouse.move(from.x, from.y);
    await tab.mouse.down();
    await tab.mouse.move(to.x, to.y, 8);
    await tab.mouse.up();
}

// ---- Deals played to their ends ----

// Plays one deal to its end, first fit (the first column whose top card fits, else the stock),
// checking each move's one sentence. `hand` plays the moves; one with columns only plays those
// once the stock is out, keys the others. Returns how the deal ended ('blocked', 'omens' or
// 'no pair'); `kinds` collects the kinds of change heard, each with its sentence.
async function playDeal(tab, hand, { deal = board.newDeal(), kinds = {}, closeBox = pressEnter,
                                     shots } = {}) {
    for (;;) {
        const text = await positionText(tab);
        const before = board.position(text);
        const column = board.fittingColumn(before);
        const since = (await heard(tab)).length;
        const byHand = hand.stock || before.stock === 0 ? hand : hands.keys;
        if (column >= 0) {
            await byHand.column(tab, deal, column);
            --deal.columnCards[column];
        } else if (before.stock > 0) {
            await byHand.stock(tab, deal, before.stock);
        } else {
            throw new Error(`nothing to play and no blocked deal's message: ${text}`);
        }
        ++deal.moves;
        const [pattern, stockKind] = board.expectedMove(before, column);
        const [sentence] = await sentencesAfter(tab, since);
        if (!pattern.test(sentence))
            throw new Error(`after ${text} the page said ${JSON.stringify(sentence)}`);
        const kind = stockKind || board.kindOfColumnMove(sentence);
        kinds[kind] = kinds[kind] || sentence;
        if (kind === 'the last column card')
            return awaitReading(tab, since + 1, kinds, closeBox, shots);
        // A blocked deal shows its message before the position is brought up to date.
        const next = await until('the position to change or the blocked message', async () => {
            const said = (await heard(tab)).slice(since + 1);
            if (said.length > 0)
                return { said };
            const now = await positionText(tab);
            return now !== text && { now };
        });
        if (next.said) {
            await checkBlocked(tab, since + 1, kinds, closeBox, shots);
            return 'blocked';
        }
    }
}

// The message comes alone; once the box is closed, the new deal is said in two words, as the
// board has the focus and its position is read with it.
async function checkBlocked(tab, since, kinds, closeBox, shots) {
    const [message] = await sentencesAfter(tab, since);
    if (message !== board.unknownDesign)
        throw new Error(`the blocked deal's message is ${JSON.stringify(message)}`);
    kinds['the blocked message'] = message;
    await sleep(300);
    if ((await heard(tab)).length !== since + 1)
        throw new Error(`more than the message while the box is open: ${
            JSON.stringify((await heard(tab)).slice(since))}`);
    if (shots)
        await tab.screenshot(path.join(shots, 'blocked.png'));
    await closeBox(tab);
    const [newDeal] = await sentencesAfter(tab, since + 1, 1, 5000).catch(async () => {
        throw new Error(`the box stayed open after ${closeBox.name} (the focus on ${
            await focused(tab)})`);
    });
    if (newDeal !== 'New deal.')
        throw new Error(`after the box the page said ${JSON.stringify(newDeal)}`);
    kinds['a new deal'] = newDeal;
}

// The reading lays the cards out and then says its omens, which the position lists too; with no
// pair, the blocked message follows instead.
async function awaitReading(tab, since, kinds, closeBox, shots) {
    const [said] = await sentencesAfter(tab, since, 1, 120000);
    if (said === board.unknownDesign) {
        await checkBlocked(tab, since, kinds, closeBox, shots);
        return 'no pair';
    }
    const { omens } = board.position(await positionText(tab));
    const expected = `The reading: ${omens.join('. ')}.`;
    if (said !== expected)
        throw new Error(`the reading said ${JSON.stringify(said)}, the position shows ` +
                        JSON.stringify(expected));
    kinds['a reading'] = said;
    if (shots)
        await tab.screenshot(path.join(shots, 'reading.png'));
    return 'omens';
}

async function pressEnter(tab) {
    await tab.press('Enter');
}

// The message box's OK button, where Qt's accessibility layer, once enabled, lays its element
// over the button, and a click there.
async function clickOk(tab) {
    const box = await until('the OK button', () => tab.evaluate(() => {
        const root = window.qtCanvases()[0].getRootNode();
        const name = element => (element.getAttribute('aria-label') || element.textContent).trim();
        const buttons = [...root.querySelectorAll('button, [role="button"]')];
        buttons.find(button => name(button) === 'Enable Screen Reader')?.click();
        const ok = buttons.find(button => name(button) === 'OK');
        const box = ok?.getBoundingClientRect();
        return box && box.width > 0 && { x: box.x, y: box.y, width: box.width,
                                         height: box.height };
    }));
    await tab.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// ---- Pixels ----

function sheetData(name) {
    return 'data:image/png;base64,' +
        fs.readFileSync(path.join(__dirname, '../../assets', name)).toString('base64');
}
const sheets = { backs: sheetData('backs.png'), faces: sheetData('faces.png') };

// Where the cell lies on its sheet: backs side by side; faces by rank across, suit down.
function cellOf(name) {
    const { card, ranks, suits } = board;
    if (name.startsWith('back '))
        return { sheet: 'backs', x: Number(name.slice(5)) * card.width, y: 0 };
    const [rankName, suit] = name.split(' of ');
    return { sheet: 'faces', x: ranks.indexOf(rankName) * card.width,
             y: suits.indexOf(suit) * card.height };
}

// Whether the main window's canvas shows the sheet's cell at the board point, each game pixel
// a block of `scale` x `scale` canvas pixels.
function showsCell(tab, name, at, scale = 1) {
    const cell = cellOf(name);
    return tab.evaluate(async ({ sheetUrl, cell, card, at, scale, origin }) => {
        const [canvas] = window.qtCanvases();
        const sheet = new Image();
        sheet.src = sheetUrl;
        await sheet.decode();
        const picture = document.createElement('canvas');
        picture.width = card.width;
        picture.height = card.height;
        const context = picture.getContext('2d');
        context.drawImage(sheet, -cell.x, -cell.y);
        const needle = new Uint32Array(
            context.getImageData(0, 0, card.width, card.height).data.buffer);
        const haystack = new Uint32Array(canvas.getContext('2d')
            .getImageData(0, 0, canvas.width, canvas.height).data.buffer);
        for (let row = 0; row < card.height * scale; ++row)
            for (let column = 0; column < card.width * scale; ++column)
                if (haystack[((origin.y + at.y) * scale + row) * canvas.width +
                             (origin.x + at.x) * scale + column] !==
                    needle[Math.floor(row / scale) * card.width + Math.floor(column / scale)])
                    return false;
        return true;
    }, { sheetUrl: sheets[cell.sheet], cell, card: board.card, at, scale,
         origin: board.boardOrigin });
}

// ---- The keys ----

// What has the keyboard focus, in words, for a failure's message.
const focused = tab => tab.evaluate(() => {
    let element = document.activeElement;
    while (element?.shadowRoot?.activeElement)
        element = element.shadowRoot.activeElement;
    if (!element)
        return 'nothing';
    return `<${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}` +
        `${element.className && typeof element.className === 'string' ?
            `.${element.className.split(' ').join('.')}` : ''}>`;
});

// Whether the keys play: Space turns the stock's top card, then the key of the first column
// whose top card fits moves it; each must say its move. True, or what went wrong.
async function keysPlay(tab) {
    let pressed = 0;
    for (const key of ['Space', 'column']) {
        const text = await positionText(tab);
        const before = board.position(text);
        const column = board.fittingColumn(before);
        if (key === 'column' ? column < 0 : before.stock === 0)
            continue;
        const since = (await heard(tab)).length;
        const name = key === 'column' ? String(column + 1) : key;
        await tab.press(name);
        ++pressed;
        const [pattern] = board.expectedMove(before, key === 'column' ? column : -1);
        const [sentence] = await sentencesAfter(tab, since, 1, 3000).catch(() => [null]);
        if (sentence === null)
            return `${name} did nothing (the focus on ${await focused(tab)})`;
        if (!pattern.test(sentence))
            return `after ${text} ${name} said ${JSON.stringify(sentence)}`;
        await until('the position to change', async () => (await positionText(tab)) !== text);
    }
    return pressed > 0 || `no key to play in ${await positionText(tab)}`;
}

// Closes whatever box or window is open above the game: Esc, and Enter for a message box.
async function closeWindows(tab) {
    for (let i = 0; i < 6 && (await windows(tab)).length > 1; ++i) {
        await tab.press(i % 2 === 0 ? 'Escape' : 'Enter');
        await sleep(400);
    }
    return (await windows(tab)).length === 1;
}

const pageFacts = tab => tab.evaluate(() => ({
    title: document.title, lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    statusShown: !document.getElementById('status').hidden,
    page: { width: window.innerWidth, height: window.innerHeight },
    positionName: document.getElementById('position-name').textContent,
}));

module.exports = {
    sleep, until, windows, waitForGame, positionText, heard, sentencesAfter, geometry, toPage,
    gamePoint, needTouch, needScale, needLocale, hands, mouseDrag, playDeal, pressEnter,
    clickOk,
    showsCell, pageFacts, focused, keysPlay, closeWindows,
};
