// Debian's Chromium, headless, driven through playwright-core over its own protocol (CDP).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const executablePath = process.env.ZORVANE_CHROMIUM || '/usr/bin/chromium';
const args = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--no-first-run'];
// The game's home page is never reached: a tab opened on it gets a page of the test's own.
const homePage = /^https:\/\/www\.zorvane\.example\//;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

function tabOf(page, context, extra = {}) {
    let session = null;
    const cdp = async () => session || (session = await context.newCDPSession(page));
    const touch = async (type, points) => (await cdp()).send('Input.dispatchTouchEvent', {
        type, touchPoints: points.map(({ x, y }) => ({ x: Math.round(x), y: Math.round(y) })) });
    return {
        engine: 'chromium',
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        goto: address => page.goto(address),
        reload: () => page.reload(),
        mouse: {
            move: (x, y, steps = 1) => page.mouse.move(x, y, { steps }),
            down: () => page.mouse.down(),
            up: () => page.mouse.up(),
            click: (x, y) => page.mouse.click(x, y),
            dblclick: (x, y) => page.mouse.dblclick(x, y),
        },
        press: key => page.keyboard.press(key),
        // Chromium's own touch input: what a finger on a phone or tablet sends.
        touch: {
            async tap(at) {
                await touch('touchStart', [at]);
                await touch('touchEnd', []);
            },
            async doubleTap(at) {
                for (let i = 0; i < 2; ++i) {
                    await touch('touchStart', [at]);
                    await touch('touchEnd', []);
                    await sleep(60);
                }
            },
            async drag(from, to) {
                await touch('touchStart', [from]);
                for (let step = 1; step <= 8; ++step)
                    await touch('touchMove', [{ x: from.x + (to.x - from.x) * step / 8,
                                                y: from.y + (to.y - from.y) * step / 8 }]);
                await touch('touchEnd', []);
            },
        },
        screenshot: file => page.screenshot({ path: file }),
        setViewport: size => page.setViewportSize(size),
        // The address and title of the tab that `action` opens, which is then closed.
        async newTabFrom(action) {
            const opened = context.waitForEvent('page', { timeout: 10000 });
            await action();
            const tab = await opened.catch(() => null);
            if (!tab)
                return null;
            await tab.waitForLoadState().catch(() => {});
            const found = { url: tab.url(), title: await tab.title().catch(() => '') };
            await tab.close();
            return found;
        },
        // Another tab brought to the front and closed, as a player switching away and back.
        async hideAndShow() {
            const other = await context.newPage();
            await other.bringToFront();
            await sleep(300);
            await other.close();
            await page.bringToFront();
        },
        cdp,
        close: () => context.close(),
        ...extra,
    };
}

async function launch() {
    const browser = await chromium.launch({ executablePath, headless: true, args });
    return {
        name: 'chromium',
        // A tab in a fresh profile of its own. `touch` and `mobile` make it a phone's or a
        // tablet's; `serviceWorkers` lets the site's worker run, which the other cases keep away.
        async open(address, { viewport, touch = false, mobile = false, scale = 1, locale,
                              serviceWorkers = false }) {
            const options = { viewport, hasTouch: touch, isMobile: mobile,
                              deviceScaleFactor: scale, locale };
            let context, profile;
            if (serviceWorkers) {
                profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvane-chromium-'));
                context = await chromium.launchPersistentContext(profile,
                    { executablePath, headless: true, args, ...options });
            } else {
                context = await browser.newContext({ ...options, serviceWorkers: 'block' });
            }
            // Routing turns Chromium's HTTP cache off, which the site kept for use offline
            // relies on; those cases follow no link.
            if (!serviceWorkers)
                await context.route(homePage, route => route.fulfill({ body: 'home' }));
            const page = context.pages()[0] || await context.newPage();
            const tab = tabOf(page, context, {
                async close() {
                    await context.close();
                    if (profile)
                        fs.rmSync(profile, { recursive: true, force: true });
                },
            });
            await page.goto(address);
            return tab;
        },
        close: () => browser.close(),
    };
}

module.exports = { launch };
