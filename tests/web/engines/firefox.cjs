// Debian's Firefox ESR, headless, driven through puppeteer-core over WebDriver BiDi.
'use strict';

const puppeteer = require('puppeteer-core');

const executablePath = process.env.ZORVANE_FIREFOX || '/usr/bin/firefox-esr';

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

function timeout(ms, what) {
    return new Promise((resolve, reject) =>
        setTimeout(() => reject(new Error(`${what} did not happen within ${ms} ms`)), ms));
}

// The keys by the names the cases use ('Space', 'Enter', 'Alt+P'): over BiDi puppeteer knows a
// printable key by its character.
async function press(page, key) {
    const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
    const value = name === 'Space' ? ' ' : name.length === 1 ? name.toLowerCase() : name;
    if (modifier)
        await page.keyboard.down(modifier);
    await page.keyboard.press(value);
    if (modifier)
        await page.keyboard.up(modifier);
}

function tabOf(page, context, viewport) {
    return {
        engine: 'firefox',
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        goto: address => page.goto(address),
        reload: () => page.reload(),
        mouse: {
            move: (x, y, steps = 1) => page.mouse.move(x, y, { steps }),
            down: () => page.mouse.down(),
            up: () => page.mouse.up(),
            click: (x, y) => page.mouse.click(x, y),
            dblclick: (x, y) => page.mouse.click(x, y, { count: 2 }),
        },
        press: key => press(page, key),
        // Touch as WebDriver's pointer actions of the touch type.
        touch: {
            tap: at => page.touchscreen.tap(at.x, at.y),
            async doubleTap(at) {
                for (let i = 0; i < 2; ++i) {
                    await page.touchscreen.tap(at.x, at.y);
                    await sleep(60);
                }
            },
            async drag(from, to) {
                await page.touchscreen.touchStart(from.x, from.y);
                for (let step = 1; step <= 8; ++step)
                    await page.touchscreen.touchMove(from.x + (to.x - from.x) * step / 8,
                                                     from.y + (to.y - from.y) * step / 8);
                await page.touchscreen.touchEnd();
            },
        },
        screenshot: file => page.screenshot({ path: file }),
        setViewport: size => page.setViewport({ ...viewport, ...size }),
        async newTabFrom(action) {
            const created = new Promise(resolve => context.once('targetcreated', resolve));
            await action();
            const target = await Promise.race([created, timeout(10000, 'a new tab')])
                .catch(() => null);
            if (!target)
                return null;
            const tab = await target.page();
            // The tab starts blank and then goes where it was sent.
            const deadline = Date.now() + 10000;
            while (tab.url() === 'about:blank' && Date.now() < deadline)
                await sleep(100);
            await sleep(500);
            // A page that cannot be reached shows Firefox's error page, which names it.
            const shown = tab.url();
            const url = shown.startsWith('about:neterror') ?
                new URL(shown).searchParams.get('u').replace(/^https:\/\//, 'https://') : shown;
            const found = { url, title: await tab.title().catch(() => '') };
            await tab.close();
            return found;
        },
        async hideAndShow() {
            const other = await context.newPage();
            await other.bringToFront();
            await sleep(300);
            await other.close();
            await page.bringToFront();
        },
        close: () => context.close(),
    };
}

async function launch() {
    // One browser for each language and for the service worker's cases: Firefox takes the
    // language the pages ask for and whether workers run from its preferences only.
    const browsers = new Map();
    const browserFor = (locale, serviceWorkers) => {
        const key = `${locale} ${serviceWorkers}`;
        if (!browsers.has(key))
            browsers.set(key, puppeteer.launch({
                browser: 'firefox', protocol: 'webDriverBiDi', executablePath, headless: true,
                extraPrefsFirefox: {
                    // The game's home page resolves to this machine, where nothing answers.
                    'network.dns.localDomains': 'www.zorvane.example',
                    'dom.serviceWorkers.enabled': serviceWorkers,
                    'intl.accept_languages':
                        locale ? `${locale},${locale.split('-')[0]}` : 'en-US,en',
                },
            }));
        return browsers.get(key);
    };
    await browserFor(undefined, false);
    return {
        name: 'firefox',
        async open(address, { viewport, touch = false, mobile = false, scale = 1, locale,
                              serviceWorkers = false }) {
            const browser = await browserFor(locale, serviceWorkers);
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const wanted = { ...viewport, deviceScaleFactor: scale, hasTouch: touch,
                             isMobile: mobile };
            // What the driver cannot emulate the cases find out from the page.
            await page.setViewport(wanted).catch(() => page.setViewport({ ...viewport }));
            await page.goto(address);
            return tabOf(page, context, wanted);
        },
        async close() {
            for (const browser of browsers.values())
                await (await browser).close().catch(() => {});
        },
    };
}

module.exports = { launch };
