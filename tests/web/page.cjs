// Plays the game's web page in headless Chromium, driven through playwright-core, and checks it
// case by case. Serves the site itself, on 127.0.0.1 only.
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

// The main window's client area (frmZorvane's fixed size) in CSS pixels at a device pixel ratio
// of 1.
const windowSize = { width: 374, height: 460 };
const viewport = { width: 800, height: 600 };
const loadTimeoutMs = 30000;

// A static server for the site. The .wasm type matters: browsers compile a module while it
// downloads only when it comes as application/wasm.
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.css': 'text/css; charset=utf-8', '.png': 'image/png',
    '.svg': 'image/svg+xml', '.json': 'application/json',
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
            response.writeHead(200, {
                'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
            response.end(data);
        });
    });
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The game window's canvas. Qt keeps its windows in an open shadow root inside the container
// element, which Playwright's CSS selectors look into.
const canvasOf = page => page.locator('#screen canvas').first();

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

async function openGame(page, address) {
    await page.goto(address);
    const canvas = canvasOf(page);
    await canvas.waitFor({ timeout: loadTimeoutMs });
    const deadline = Date.now() + loadTimeoutMs;
    while (!(await painted(canvas))) {
        if (Date.now() > deadline)
            throw new Error(`nothing painted within ${loadTimeoutMs} ms`);
        await page.waitForTimeout(100);
    }
}

// The first card back, which a player who never chose one sees on the stock, as the sheet holds
// it (eight backs of 71 x 96 side by side).
const backsSheet = 'data:image/png;base64,' +
    fs.readFileSync(path.join(__dirname, '../../assets/backs.png')).toString('base64');
const cardSize = { width: 71, height: 96 };

// The canvas's box in the page, and where in it the first back lies, pixel for pixel.
function canvasFacts(page) {
    return canvasOf(page).evaluate(async (canvas, { backsSheet, cardSize }) => {
        const sheet = new Image();
        sheet.src = backsSheet;
        await sheet.decode();
        const cell = new OffscreenCanvas(cardSize.width, cardSize.height).getContext('2d');
        cell.drawImage(sheet, 0, 0);
        const needle = new Uint32Array(
            cell.getImageData(0, 0, cardSize.width, cardSize.height).data.buffer);
        const haystack = new Uint32Array(canvas.getContext('2d')
            .getImageData(0, 0, canvas.width, canvas.height).data.buffer);
        const holdsBackAt = (x, y) => {
            for (let row = 0; row < cardSize.height; ++row)
                for (let column = 0; column < cardSize.width; ++column)
                    if (haystack[(y + row) * canvas.width + x + column] !==
                        needle[row * cardSize.width + column])
                        return false;
            return true;
        };
        let backAt = null;
        for (let y = 0; !backAt && y + cardSize.height <= canvas.height; ++y)
            for (let x = 0; !backAt && x + cardSize.width <= canvas.width; ++x)
                if (holdsBackAt(x, y))
                    backAt = { x, y };
        const box = canvas.getBoundingClientRect();
        return {
            box: { x: box.x, y: box.y, width: box.width, height: box.height },
            pixelWidth: canvas.width, pixelHeight: canvas.height,
            page: { width: window.innerWidth, height: window.innerHeight },
            backAt, title: document.title,
            statusShown: !document.getElementById('status').hidden,
        };
    }, { backsSheet, cardSize });
}

const near = (a, b) => Math.abs(a - b) <= 1;

// One row per behaviour of the loaded page: what it must show, and why it fails when it does not.
const cases = [
    ['the page is titled after the game', facts =>
        facts.title === 'Zorvane 1.2' || `title is "${facts.title}"`],
    ['the loading note gives way to the game', facts =>
        !facts.statusShown || 'the loading note is still shown'],
    ['the window keeps its fixed size, one canvas pixel per CSS pixel', facts =>
        (near(facts.box.width, windowSize.width) && near(facts.box.height, windowSize.height) &&
         facts.pixelWidth === windowSize.width && facts.pixelHeight === windowSize.height) ||
        `canvas ${facts.pixelWidth}x${facts.pixelHeight} shown at ` +
        `${facts.box.width}x${facts.box.height}`],
    ['the window is centred in the page', facts =>
        (near(facts.box.x * 2 + facts.box.width, facts.page.width) &&
         near(facts.box.y * 2 + facts.box.height, facts.page.height)) ||
        `canvas at (${facts.box.x}, ${facts.box.y}) in a page ` +
        `${facts.page.width}x${facts.page.height}`],
    // The stock's top card is face down: the whole back, exactly as the sheet has it.
    ['a deal is painted, its stock showing the first back pixel for pixel', facts =>
        facts.backAt !== null || 'the first back is nowhere in the window'],
];

async function main() {
    const server = await serve(siteDir);
    const address = `http://127.0.0.1:${server.address().port}/`;
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvane-chromium-'));
    let passed = 0, failed = 0, skipped = 0;
    const report = (name, verdict) => {
        if (verdict === true) {
            ++passed;
            console.log(`PASS ${name}`);
        } else {
            ++failed;
            console.log(`FAIL ${name}: ${verdict}`);
        }
    };
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath, headless: true, viewport,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
    try {
        const page = await context.newPage();
        const problems = [];
        page.on('pageerror', error => problems.push(`page error: ${error.message}`));
        page.on('console', message => {
            if (message.type() === 'error')
                problems.push(`console error: ${message.text()}`);
        });
        let started = true;
        try {
            await openGame(page, address);
        } catch (error) {
            started = false;
            report('the game starts and paints',
                   [String(error).split('\n')[0], ...problems].join('; '));
        }
        await page.screenshot({ path: path.join(outputDir, 'page.png') });
        if (started) {
            const facts = await canvasFacts(page);
            for (const [name, check] of cases)
                report(name, check(facts));
            report('no errors in the page', problems.length === 0 || problems.join('; '));
        } else {
            skipped += cases.length + 1;
        }
    } finally {
        await context.close();
        server.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
    console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
    process.exitCode = failed === 0 && skipped === 0 ? 0 : 1;
}

main().catch(error => {
    console.error(error);
    console.log('0 passed, 1 failed, 0 skipped');
    process.exitCode = 1;
});
