// Plays the game's web page in headless Chromium, driven through playwright-core, and checks it
// case by case: what it paints, deals played to their ends by keys, pointer and touch, what its
// live region says, the storage, the links and manual, the languages, a scale of 2, and the site
// kept for use offline. Serves the site itself, on 127.0.0.1 only.
//
//   node tests/web/page.cjs SITE_DIR OUTPUT_DIR
//
// Needs playwright-core on NODE_PATH and Chromium at ZORVANE_CHROMIUM (default
// /usr/bin/chromium). Screenshots land in OUTPUT_DIR. Ends with "N passed, N failed, N skipped"
// and exits non-zero when a case failed.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const [siteDir, outputDir] = process.argv.slice(2);
const chromiumPath = process.env.ZORVANE_CHROMIUM || '/usr/bin/chromium';

// The main window's client area (frmZorvane's fixed size) in CSS pixels, and where the board
// picture's client area lies in it (picZorvane inside its 2-pixel border).
const windowSize = { width: 374, height: 460 };
const boardOrigin = { x: 10, y: 74 };
const card = { width: 71, height: 96 };
const viewport = { width: 800, height: 600 };
const loadTimeoutMs = 30000;
// With this seed and first-fit play (the first column whose top card fits, else the stock) the
// first deal is blocked and the second is read with omens.
const seed = '17659';
const unknownDesign = "God's design is unknown !";
const homePage = 'https://www.zorvane.example/';

// A static server for the site. The .wasm type matters: browsers compile a module while it
// downloads only when it comes as application/wasm. `changed` serves another version of the
// service worker, as a new release of the site would.
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.css': 'text/css; charset=utf-8', '.png': 'image/png',
    '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
};
function serve(site) {
    const root = path.resolve(site);
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
        if (file !== root && !file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        if (fs.existsSync(file) && fs.statSync(file).isDirectory())
            file = path.join(file, 'index.html');
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            if (server.changed && path.basename(file) === 'service-worker.js')
                data = Buffer.from(String(data).replace(/zorvane-[0-9a-f]+/, 'zorvane-next'));
            response.writeHead(200, {
                'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
            response.end(data);
        });
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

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

// ---- The page ----

// The game window's canvas. Qt keeps its windows in an open shadow root inside the container
// element, which Playwright's CSS selectors look into.
const canvasOf = page => page.locator('#screen canvas.qt-window-content').first();

// Whether the canvas holds anything but one colour, that is whether the game has painted.
const painted = canvas => canvas.evaluate(element => {
    const pixels = element.getContext('2d')
        .getImageData(0, 0, element.width, element.height).data;
    for (let i = 4; i < pixels.length; i += 4)
        for (let c = 0; c < 3; ++c)
            if (pixels[i + c] !== pixels[c])
                return true;
    return false;
});

// Every sentence the live region was given, in order: each comes as a new paragraph.
function listenToLiveRegion() {
    window.heard = [];
    document.addEventListener('DOMContentLoaded', () => {
        new MutationObserver(records => {
            for (const record of records)
                for (const node of record.addedNodes)
                    window.heard.push(node.textContent);
        }).observe(document.getElementById('speech'), { childList: true });
    });
}

// Opens the page in a new tab, with the test seed unless told otherwise, and waits for the
// first deal painted and described. The seed reaches the program through Qt's loader, as
// environment variables do.
async function openGame(context, address, { seeded = true } = {}) {
    const page = await context.newPage();
    page.problems = [];
    page.on('pageerror', error => page.problems.push(`page error: ${error.message}`));
    page.on('console', message => {
        if (message.type() === 'error')
            page.problems.push(`console error: ${message.text()}`);
    });
    await page.addInitScript(listenToLiveRegion);
    if (seeded)
        await page.route(url => url.pathname === '/' || url.pathname === '/index.html',
            async route => {
                const response = await route.fetch();
                const body = (await response.text()).replace('qt: {',
                    `qt: { environment: { ZORVANE_TEST_SEED: '${seed}' },`);
                await route.fulfill({ response, body });
            });
    await page.goto(address);
    await waitForGame(page);
    return page;
}

async function waitForGame(page) {
    const canvas = canvasOf(page);
    await canvas.waitFor({ timeout: loadTimeoutMs });
    await until('a painted deal', () => painted(canvas), loadTimeoutMs);
    await until('the position', () => positionText(page), loadTimeoutMs);
}

const positionText = page => page.evaluate(() => document.getElementById('position').textContent);
const heard = page => page.evaluate(() => window.heard);
const canvasBox = page => canvasOf(page).boundingBox();

// The sentences the live region was given after the first `since`, once there are `count`.
async function sentencesAfter(page, since, count = 1, timeoutMs = 10000) {
    return until(`${count} new sentence(s) in the live region`, async () => {
        const all = await heard(page);
        return all.length >= since + count && all.slice(since);
    }, timeoutMs);
}

// ---- The board in words (English) ----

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
    };
}

const rank = name => ranks.indexOf(name.split(' of ')[0]);
const neighbours = (a, b) => [1, 12].includes((rank(a) - rank(b) + 13) % 13);

// ---- Moves, by keys, pointer or touch ----

// A deal as the player's hand sees it: the cards left in each column (its top card's row), the
// stock and the moves so far, which place the waste's top card.
const newDeal = () => ({ columnCards: [5, 5, 5, 5, 5], moves: 0 });

// Page points of the board's cards (board pixels plus the board's and the canvas's origins).
function boardPoint(box, x, y) {
    return { x: box.x + boardOrigin.x + x, y: box.y + boardOrigin.y + y };
}
const columnTopCentre = (box, deal, column) => boardPoint(box,
    column * card.width + card.width / 2, (deal.columnCards[column] - 1) * 5 + card.height / 2);
const stockTopCentre = (box, stock) => boardPoint(box, (stock - 1) * 10 + card.width / 2,
    150 + card.height / 2);
// The waste fans out 10 pixels a card until its top card would pass x = 280.
const wasteTopLeft = deal => Math.min(deal.moves * 10, 280);

const hands = {
    keys: {
        column: (page, deal, column) => page.keyboard.press(String(column + 1)),
        stock: page => page.keyboard.press('Space'),
    },
    pointer: {
        // Hovering arms the card; the double-click moves it. While the waste still fans out at
        // its first step, every other column card is dragged onto it instead.
        async column(page, deal, column) {
            const box = await canvasBox(page);
            const from = columnTopCentre(box, deal, column);
            if (deal.moves < 28 && deal.moves % 2 === 0) {
                deal.dragged = (deal.dragged || 0) + 1;
                const to = boardPoint(box, wasteTopLeft(deal) + 10 + card.width / 2,
                                      280 + 10 + card.height / 2);
                await page.mouse.move(from.x, from.y);
                await page.mouse.down();
                await page.mouse.move(to.x, to.y, { steps: 8 });
                await page.mouse.up();
            } else {
                await page.mouse.move(from.x, from.y);
                await page.mouse.dblclick(from.x, from.y);
            }
        },
        async stock(page, deal, stock) {
            const at = stockTopCentre(await canvasBox(page), stock);
            await page.mouse.move(at.x, at.y);
            await page.mouse.dblclick(at.x, at.y);
        },
    },
};

// Touch through Chromium's own touch input: what a finger on a phone or tablet sends.
async function touch(page, type, points) {
    const session = page.cdp || (page.cdp = await page.context().newCDPSession(page));
    await session.send('Input.dispatchTouchEvent', {
        type, touchPoints: points.map(({ x, y }) => ({ x: Math.round(x), y: Math.round(y) })),
    });
}
async function doubleTap(page, at) {
    for (let i = 0; i < 2; ++i) {
        await touch(page, 'touchStart', [at]);
        await touch(page, 'touchEnd', []);
        await sleep(60);
    }
}
async function touchDrag(page, from, to) {
    await touch(page, 'touchStart', [from]);
    for (let step = 1; step <= 8; ++step)
        await touch(page, 'touchMove', [{ x: from.x + (to.x - from.x) * step / 8,
                                          y: from.y + (to.y - from.y) * step / 8 }]);
    await touch(page, 'touchEnd', []);
}

// The sentence a move must give, and the kind of change it names.
function expectedMove(before, column) {
    if (column === undefined) {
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

// Plays one deal to its end with the given hand, checking each move's one sentence. Returns how
// it ended ('blocked', 'omens' or 'no pair') and the kinds of change heard, each with its
// sentence.
async function playDeal(page, hand, deal, kinds, closeBox) {
    for (;;) {
        const text = await positionText(page);
        const before = position(text);
        const column = before.columns.findIndex(top => top && neighbours(top, before.waste));
        const since = (await heard(page)).length;
        if (column >= 0) {
            await hand.column(page, deal, column);
            --deal.columnCards[column];
        } else if (before.stock > 0) {
            await hand.stock(page, deal, before.stock);
        } else {
            throw new Error(`nothing to play and no blocked deal's message: ${text}`);
        }
        ++deal.moves;
        const [pattern, stockKind] = expectedMove(before, column >= 0 ? column : undefined);
        const [sentence] = await sentencesAfter(page, since);
        if (!pattern.test(sentence))
            throw new Error(`after ${text} the page said ${JSON.stringify(sentence)}`);
        const kind = stockKind || kindOfColumnMove(sentence);
        kinds[kind] = kinds[kind] || sentence;
        if (kind === 'the last column card')
            return awaitReading(page, since + 1, kinds, closeBox);
        // A blocked deal shows its message before the position is brought up to date.
        const next = await until('the position to change or the blocked message', async () => {
            const said = (await heard(page)).slice(since + 1);
            if (said.length > 0)
                return { said };
            const now = await positionText(page);
            return now !== text && { now };
        });
        if (next.said) {
            await checkBlocked(page, since + 1, kinds, closeBox);
            return 'blocked';
        }
    }
}

// The message comes alone; once the box is closed, the new deal is said in two words, as the
// board has the focus and its position is read with it.
async function checkBlocked(page, since, kinds, closeBox) {
    const [message] = await sentencesAfter(page, since);
    if (message !== unknownDesign)
        throw new Error(`the blocked deal's message is ${JSON.stringify(message)}`);
    kinds['the blocked message'] = message;
    await sleep(300);
    if ((await heard(page)).length !== since + 1)
        throw new Error(`more than the message while the box is open: ${
            JSON.stringify((await heard(page)).slice(since))}`);
    await page.screenshot({ path: path.join(outputDir, 'blocked.png') });
    await closeBox(page);
    const [newDeal] = await sentencesAfter(page, since + 1);
    if (newDeal !== 'New deal.')
        throw new Error(`after the box the page said ${JSON.stringify(newDeal)}`);
    kinds['a new deal'] = newDeal;
}

// The reading lays the cards out and then says its omens, which the position lists too; with no
// pair, the blocked message follows instead.
async function awaitReading(page, since, kinds, closeBox) {
    const [said] = await sentencesAfter(page, since, 1, 120000);
    if (said === unknownDesign) {
        await checkBlocked(page, since, kinds, closeBox);
        return 'no pair';
    }
    const omens = (await positionText(page)).split('\nOmens:\n')[1];
    const expected = omens && `The reading: ${omens.split('\n').join('. ')}.`;
    if (said !== expected)
        throw new Error(`the reading said ${JSON.stringify(said)}, the position shows ` +
                        JSON.stringify(expected));
    kinds['a reading'] = said;
    await page.screenshot({ path: path.join(outputDir, 'reading.png') });
    return 'omens';
}

const pressEnter = page => page.keyboard.press('Enter');

// The message box's OK button, where Qt's accessibility layer, once enabled, lays its element
// over the button, and a click there.
async function clickOk(page) {
    await page.getByRole('button', { name: 'Enable Screen Reader' }).first()
        .evaluate(button => button.click()).catch(() => {});
    const ok = page.getByRole('button', { name: 'OK', exact: true });
    const box = await until('the OK button', () => ok.boundingBox().catch(() => null));
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// ---- Pixels ----

function sheetData(name) {
    return 'data:image/png;base64,' +
        fs.readFileSync(path.join(__dirname, '../../assets', name)).toString('base64');
}
const sheets = { backs: sheetData('backs.png'), faces: sheetData('faces.png') };

// Where the cell lies on its sheet: backs side by side; faces by rank across, suit down.
function cellOf(name) {
    if (name.startsWith('back '))
        return { sheet: 'backs', x: Number(name.slice(5)) * card.width, y: 0 };
    const [rankName, suit] = name.split(' of ');
    return { sheet: 'faces', x: ranks.indexOf(rankName) * card.width,
             y: suits.indexOf(suit) * card.height };
}

// Whether the canvas shows the sheet's cell at the board point, each pixel as a scale x scale
// block of canvas pixels; or, with `at` omitted, where in the board it shows it first.
function showsCell(page, name, at, scale = 1) {
    const cell = cellOf(name);
    return canvasOf(page).evaluate(async (canvas, { sheetUrl, cell, card, at, scale, origin }) => {
        const sheet = new Image();
        sheet.src = sheetUrl;
        await sheet.decode();
        const picture = new OffscreenCanvas(card.width, card.height).getContext('2d');
        picture.drawImage(sheet, -cell.x, -cell.y);
        const needle = new Uint32Array(
            picture.getImageData(0, 0, card.width, card.height).data.buffer);
        const haystack = new Uint32Array(canvas.getContext('2d')
            .getImageData(0, 0, canvas.width, canvas.height).data.buffer);
        const holdsAt = (x, y) => {
            for (let row = 0; row < card.height * scale; ++row)
                for (let column = 0; column < card.width * scale; ++column)
                    if (haystack[((origin.y + y) * scale + row) * canvas.width +
                                 (origin.x + x) * scale + column] !==
                        needle[Math.floor(row / scale) * card.width + Math.floor(column / scale)])
                        return false;
            return true;
        };
        if (at)
            return holdsAt(at.x, at.y);
        const width = canvas.width / scale - origin.x, height = canvas.height / scale - origin.y;
        for (let y = 0; y + card.height <= height; ++y)
            for (let x = 0; x + card.width <= width; ++x)
                if (holdsAt(x, y))
                    return { x, y };
        return null;
    }, { sheetUrl: sheets[cell.sheet], cell, card, at, scale, origin: boardOrigin });
}

async function pageFacts(page) {
    return page.evaluate(() => {
        return {
            title: document.title, lang: document.documentElement.lang,
            dir: document.documentElement.dir,
            statusShown: !document.getElementById('status').hidden,
            page: { width: window.innerWidth, height: window.innerHeight },
            positionName: document.getElementById('position-name').textContent,
        };
    });
}

// ---- The cases ----

const near = (a, b) => Math.abs(a - b) <= 1;

// The first page, English at a scale of 1: what it shows at once.
async function firstPageCases(context, address, report) {
    const page = await openGame(context, address);
    await page.screenshot({ path: path.join(outputDir, 'page.png') });
    const facts = await pageFacts(page);
    const box = await canvasBox(page);
    const size = await canvasOf(page).evaluate(c => ({ width: c.width, height: c.height }));
    const { waste, columns } = position(await positionText(page));
    report('the page is titled after the game, its language English',
        (facts.title === 'Zorvane 1.2' && facts.lang === 'en') ||
        `title "${facts.title}", language "${facts.lang}"`);
    report('the loading note gives way to the game', !facts.statusShown || 'still shown');
    report('the window keeps its fixed size, one canvas pixel per CSS pixel, centred',
        (near(box.width, windowSize.width) && near(box.height, windowSize.height) &&
         size.width === windowSize.width && size.height === windowSize.height &&
         near(box.x * 2 + box.width, facts.page.width) &&
         near(box.y * 2 + box.height, facts.page.height)) ||
        `canvas ${size.width}x${size.height} shown at ${JSON.stringify(box)}`);
    // The stock's top card face down, the waste's and the columns' top cards face up, each
    // exactly as the sheets hold them, where the desktop draws them.
    const cells = [['back 0', { x: 250, y: 150 }], [waste, { x: 0, y: 280 }],
        ...columns.map((top, column) => [top, { x: column * card.width, y: 20 }])];
    const wrong = [];
    for (const [name, at] of cells)
        if (!(await showsCell(page, name, at)))
            wrong.push(`${name} at (${at.x}, ${at.y})`);
    report('the deal is painted pixel for pixel from the card sheets',
        wrong.length === 0 || `not shown: ${wrong.join(', ')}`);
    report('the position is kept under a heading named like the board',
        facts.positionName === 'Board' || `the heading is "${facts.positionName}"`);
    const since = (await heard(page)).length;
    await page.keyboard.press('Space');
    const [sentence] = await sentencesAfter(page, since);
    report('what a screen reader reaches: the sentence in a polite live region, the ' +
           'position under its heading', await screenReaderView(page, sentence));
    return page;
}

// Chromium's accessibility tree, as screen readers get it: a live status holding the last
// sentence, and a heading named like the board followed by the whole position.
async function screenReaderView(page, sentence) {
    const session = await page.context().newCDPSession(page);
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
    await session.detach();
    if (live.length !== 1 || property(live[0], 'live') !== 'polite')
        return `the sentence is in ${live.length} status region(s), live: ${
            live.map(node => property(node, 'live')).join(', ')}`;
    return (heading !== undefined && positionShown) ||
        `heading ${heading ? '' : 'not '}found, position ${positionShown ? '' : 'not '}found`;
}

async function keysCases(context, address, report) {
    const page = await openGame(context, address);
    const kinds = {};
    const endings = [];
    try {
        for (let i = 0; i < 2; ++i)
            endings.push(await playDeal(page, hands.keys, newDeal(), kinds, pressEnter));
        report('two deals played by keys: one blocked, its box closed by Enter, one read',
            (endings[0] === 'blocked' && endings[1] === 'omens') ||
            `the deals ended ${endings.join(', ')}; seed ${seed} no longer gives both`);
        // Chromium leaves Alt and a letter to the page: Prediction's access key deals anew.
        const since = (await heard(page)).length;
        await page.keyboard.press('Alt+P');
        const [dealt] = await sentencesAfter(page, since).catch(() => ['nothing']);
        report('Alt+P presses Prediction', dealt.startsWith('New deal. Waste: ') ||
               `the page said ${JSON.stringify(dealt)}`);
    } catch (error) {
        report('two deals played by keys: one blocked, its box closed by Enter, one read',
            `${error.message} (after ${endings.join(', ') || 'no deal'})`);
    }
    return [page, kinds];
}

async function pointerCases(context, address, report) {
    const page = await openGame(context, address);
    const deal = newDeal();
    try {
        const ending = await playDeal(page, hands.pointer, deal, {}, clickOk);
        report('a deal played by drags and double-clicks, its box closed by a click',
            (ending === 'blocked' && deal.dragged > 0) ||
            `the deal ended ${ending} after ${deal.dragged || 0} drags`);
    } catch (error) {
        report('a deal played by drags and double-clicks, its box closed by a click',
               error.message);
    }
    return page;
}

// A tap does what a click does, a double tap a double-click, a finger's drag a drag.
async function touchCases(browser, address, report) {
    const context = await browser.newContext({ viewport, hasTouch: true,
                                               serviceWorkers: 'block' });
    try {
        const page = await openGame(context, address);
        const deal = newDeal();
        const done = { 'a double tap on the stock': false, 'a double tap on a column': false,
                       'a drag onto the waste': false };
        for (let moves = 0; moves < 20 && Object.values(done).includes(false); ++moves) {
            const text = await positionText(page);
            const before = position(text);
            const box = await canvasBox(page);
            const column = before.columns.findIndex(top => top && neighbours(top, before.waste));
            const since = (await heard(page)).length;
            let way;
            if (column < 0) {
                way = 'a double tap on the stock';
                await doubleTap(page, stockTopCentre(box, before.stock));
            } else {
                way = done['a drag onto the waste'] ? 'a double tap on a column' :
                    'a drag onto the waste';
                const from = columnTopCentre(box, deal, column);
                if (way === 'a drag onto the waste')
                    await touchDrag(page, from, boardPoint(box,
                        wasteTopLeft(deal) + 10 + card.width / 2, 290 + card.height / 2));
                else
                    await doubleTap(page, from);
                --deal.columnCards[column];
            }
            ++deal.moves;
            const [pattern] = expectedMove(before, column >= 0 ? column : undefined);
            const [sentence] = await sentencesAfter(page, since, 1, 5000).catch(() => ['']);
            if (!pattern.test(sentence)) {
                report(`by touch: ${way}`, `after ${text} the page said ` +
                       JSON.stringify(sentence));
                return;
            }
            done[way] = true;
            await until('the position to change', async () => (await positionText(page)) !== text);
        }
        for (const [way, seen] of Object.entries(done))
            report(`by touch: ${way}`, seen || 'not reached in 20 moves');
        report('no errors in the touch page', page.problems.length === 0 ||
               page.problems.join('; '));
    } finally {
        await context.close();
    }
}

// The kinds of change a player hears, each in one sentence of its own.
const kindsOfChange = ['a stock card', 'the last stock card', 'a column card',
    'an emptied column', 'the last column card', 'a reading', 'the blocked message',
    'a new deal'];

// The card back: New Back shows the next one on the stock, the choice comes back after a
// reload, and a stored value that is no back gives the first one.
async function storageCases(context, address, report) {
    const page = await openGame(context, address);
    const box = await canvasBox(page);
    // The New Back button, on the board control above the board picture.
    await page.mouse.click(box.x + 99 + 42, box.y + 8 + 11);
    const stock = { x: 250, y: 150 };
    await until('the second back on the stock', () => showsCell(page, 'back 1', stock), 5000)
        .catch(() => {});
    const chosen = await showsCell(page, 'back 1', stock);
    await page.reload();
    await waitForGame(page);
    const kept = await showsCell(page, 'back 1', stock);
    report('New Back shows the next back, and the browser keeps it across a reload',
        (chosen && kept) || `the second back ${chosen ? '' : 'not '}shown after New Back, ` +
        `${kept ? '' : 'not '}after the reload`);
    const stored = await page.evaluate(() => Object.keys(localStorage)
        .filter(key => key.startsWith('qt-v0-')));
    for (const hostile of ['7.5', '-1', '1e9', 'NaN', '"><script>', '\u0000'])
        await page.evaluate(([keys, value]) => {
            for (const key of keys)
                localStorage.setItem(key, value);
        }, [stored, hostile]).then(async () => {
            await page.reload();
            await waitForGame(page);
            const first = await showsCell(page, 'back 0', stock);
            report(`a stored back of ${JSON.stringify(hostile)} gives the first back`,
                (stored.length > 0 && first) ||
                (stored.length === 0 ? 'nothing of the game in localStorage' :
                    'the first back is not on the stock'));
        });
    return page;
}

// The home page link and Help's manual each open in a tab of their own. In a right-to-left
// language the buttons and the link above the board mirror across it.
async function linkCases(context, address, report, language = 'en', dir = 'ltr') {
    const page = await openGame(context, address);
    const box = await canvasBox(page);
    const across = x => (dir === 'rtl' ? 375 - x : x);
    const opened = () => context.waitForEvent('page', { timeout: 10000 });
    // The home page cannot be reached from here: only the address is looked at.
    await context.route(`${homePage}**`, route => route.fulfill({ body: 'home' }));
    let tab = opened();
    await page.mouse.click(box.x + across(16 + 60), box.y + 32 + 12);
    const home = await tab.then(t => t.url(), error => String(error));
    if (language === 'en' || dir === 'rtl')
        report(`the web page link opens the home page in a new tab (${language})`,
               home === homePage || `opened ${home}`);
    // Help, then Enter, which follows its link to the manual.
    await page.mouse.click(box.x + across(190 + 42), box.y + 8 + 11);
    await sleep(1000);
    await page.screenshot({ path: path.join(outputDir, `help-${language}.png`) });
    tab = opened();
    await page.keyboard.press('Enter');
    const manual = await tab.catch(() => null);
    const expected = language === 'en' ? 'index.html' : `index.${language}.html`;
    if (manual)
        await manual.waitForLoadState().catch(() => {});
    const manualUrl = manual ? manual.url() : 'no tab';
    const manualTitle = manual ? await manual.title().catch(() => '') : '';
    report(`Help opens the manual in ${language} in a new tab, served beside the game`,
        (manualUrl === `${address}manual/${expected}` && manualTitle !== '') ||
        `opened ${manualUrl} titled "${manualTitle}"`);
    return page;
}

async function languageCases(browser, address, report) {
    for (const [locale, language, dir] of [['de-DE', 'de', 'ltr'], ['ja-JP', 'ja', 'ltr'],
                                           ['ar-EG', 'ar', 'rtl']]) {
        const context = await browser.newContext({ viewport, locale, serviceWorkers: 'block' });
        try {
            const page = await openGame(context, address);
            await page.screenshot({ path: path.join(outputDir, `page-${language}.png`) });
            const facts = await pageFacts(page);
            const words = await positionText(page);
            const english = /Waste: |Columns: |Stock: /.test(words);
            report(`a ${locale} browser gets the game in ${language}, and the page says so`,
                (facts.lang === language && facts.dir === dir && !english &&
                 facts.positionName !== 'Board') ||
                `page language "${facts.lang}", direction "${facts.dir}", heading ` +
                `"${facts.positionName}", position ${JSON.stringify(words.slice(0, 60))}`);
            await page.close();
            await linkCases(context, address, report, language, dir);
        } finally {
            await context.close();
        }
    }
}

// At a device pixel ratio of 2 the canvas has twice the pixels, each game pixel a 2 x 2 block.
async function scaleCases(browser, address, report) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 2,
                                               serviceWorkers: 'block' });
    try {
        const page = await openGame(context, address);
        await page.screenshot({ path: path.join(outputDir, 'page-scale-2.png') });
        const size = await canvasOf(page).evaluate(c => ({ width: c.width, height: c.height }));
        const box = await canvasBox(page);
        const back = await showsCell(page, 'back 0', { x: 250, y: 150 }, 2);
        report('at a scale of 2 the window keeps its size, sharp: each pixel a 2 x 2 block',
            (size.width === 2 * windowSize.width && size.height === 2 * windowSize.height &&
             near(box.width, windowSize.width) && back) ||
            `canvas ${size.width}x${size.height} at ${box.width}x${box.height}, ` +
            `the back ${back ? '' : 'not '}enlarged pixel by pixel`);
    } finally {
        await context.close();
    }
}

// Once loaded, the site is kept: it starts with no network, and a new version replaces it.
async function offlineCases(browser, address, server, report) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvane-offline-'));
    const context = await chromium.launchPersistentContext(profile, launchOptions());
    try {
        const page = await openGame(context, address, { seeded: false });
        const session = await context.newCDPSession(page);
        const { installabilityErrors: errors } =
            await session.send('Page.getInstallabilityErrors');
        report('the browser can install the page as an app',
            errors.length === 0 || errors.map(error => error.errorId).join(', '));
        const controlled = await until('the service worker to take the page',
            () => page.evaluate(async () => {
                await navigator.serviceWorker.ready;
                return navigator.serviceWorker.controller !== null ||
                    (await navigator.serviceWorker.getRegistration())?.active !== null;
            }), 60000).catch(() => false);
        await context.setOffline(true);
        let started = true;
        try {
            await page.reload();
            await waitForGame(page);
        } catch (error) {
            started = false;
        }
        await page.screenshot({ path: path.join(outputDir, 'offline.png') });
        report('with no network the page starts from what the browser kept',
            (controlled && started) || `service worker ${controlled ? '' : 'not '}active, ` +
            `game ${started ? '' : 'not '}started`);
        await context.setOffline(false);
        const cachesBefore = await page.evaluate(() => caches.keys());
        server.changed = true;
        const cachesAfter = await until('the new version kept in place of the old',
            async () => {
                // What the browser does on a visit, asked for at once.
                const names = await page.evaluate(async () => {
                    await (await navigator.serviceWorker.getRegistration()).update();
                    return caches.keys();
                }).catch(error => [String(error)]);
                return names.length === 1 && names[0] === 'zorvane-next' && names;
            }, 30000).catch(async () => page.evaluate(() => caches.keys()).catch(() => []));
        server.changed = false;
        report('a new version of the site replaces the kept one',
            (cachesAfter.length === 1 && cachesAfter[0] === 'zorvane-next') ||
            `caches ${JSON.stringify(cachesBefore)}, then ${JSON.stringify(cachesAfter)}`);
        report('no errors in the offline page', page.problems.length === 0 ||
               page.problems.join('; '));
    } finally {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

function launchOptions() {
    return {
        executablePath: chromiumPath, headless: true, viewport,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run'],
    };
}

async function main() {
    const server = await serve(siteDir);
    const address = `http://127.0.0.1:${server.address().port}/`;
    let passed = 0, failed = 0;
    const report = (name, verdict) => {
        if (verdict === true) {
            ++passed;
            console.log(`PASS ${name}`);
        } else {
            ++failed;
            console.log(`FAIL ${name}: ${verdict}`);
        }
    };
    const browser = await chromium.launch(launchOptions());
    const pages = [];
    // Each group in a context of its own, with no service worker between the test and the site
    // except where the offline group wants one.
    const group = async (name, run) => {
        const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
        try {
            const result = await run(context);
            for (const page of [result].flat())
                if (page && page.problems)
                    pages.push(page);
        } catch (error) {
            report(name, `${error.message.split('\n')[0]}`);
        }
    };
    try {
        await group('the first page', context => firstPageCases(context, address, report));
        let kinds = {};
        await group('play by keys', async context => {
            const [page, heardKinds] = await keysCases(context, address, report);
            kinds = heardKinds;
            return page;
        });
        const missing = kindsOfChange.filter(kind => !kinds[kind]);
        for (const kind of kindsOfChange)
            if (kinds[kind])
                console.log(`   heard for ${kind}: ${JSON.stringify(kinds[kind])}`);
        report('the live region said one sentence for every kind of change',
               missing.length === 0 || `never heard: ${missing.join(', ')}`);
        await group('play by pointer', context => pointerCases(context, address, report));
        await touchCases(browser, address, report).catch(error =>
            report('play by touch', error.message.split('\n')[0]));
        await group('the card back', context => storageCases(context, address, report));
        await group('the links', context => linkCases(context, address, report));
        await languageCases(browser, address, report).catch(error =>
            report('the languages', error.message.split('\n')[0]));
        await scaleCases(browser, address, report).catch(error =>
            report('a scale of 2', error.message.split('\n')[0]));
        const problems = pages.flatMap(page => page.problems);
        report('no errors in the pages', problems.length === 0 || problems.join('; '));
        await offlineCases(browser, address, server, report).catch(error =>
            report('offline', error.message.split('\n')[0]));
    } finally {
        await browser.close();
        server.close();
    }
    console.log(`${passed} passed, ${failed} failed, 0 skipped`);
    process.exitCode = failed === 0 ? 0 : 1;
}

main().catch(error => {
    console.error(error);
    console.log('0 passed, 1 failed, 0 skipped');
    process.exitCode = 1;
});
