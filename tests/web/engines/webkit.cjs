// Debian's WebKitGTK, Safari's engine: its WebKitWebDriver starts MiniBrowser, and
// selenium-webdriver drives it over WebDriver's HTTP protocol, with the driver's address given,
// so that selenium never looks for a driver of its own.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const { Builder, Capabilities, Key } = require('selenium-webdriver');
const { Origin, Pointer } = require('selenium-webdriver/lib/input');
const { Skip } = require('../results.cjs');

const driverPath = process.env.ZORVANE_WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver';
const miniBrowser = process.env.ZORVANE_MINIBROWSER ||
    ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
     '/usr/libexec/webkit2gtk-4.1/MiniBrowser'].find(file => fs.existsSync(file));

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

const keys = { Space: Key.SPACE, Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB,
               Alt: Key.ALT, Shift: Key.SHIFT, Control: Key.CONTROL };
const at = ({ x, y }) => ({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer().listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        }).on('error', reject);
    });
}

// MiniBrowser of WebKitGTK 4.1 has no headless mode: it shows its windows on an X server of the
// test's own, which picks a free display and says which.
function startX() {
    return new Promise((resolve, reject) => {
        const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24',
                                      '-nolisten', 'tcp'],
                             { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
        let said = '';
        server.stdio[3].on('data', data => {
            said += data;
            if (said.includes('\n'))
                resolve({ display: `:${said.trim()}`, process: server });
        });
        server.on('error', reject);
        server.on('exit', () => reject(new Error('Xvfb ended before it showed a display')));
    });
}

// A WebKitWebDriver of its own for each environment (the language, the screen's scale), which
// the browsers it starts inherit, and with them its output: the last lines are kept, as a web
// process that aborts says why there and nowhere else.
async function startDriver(environment) {
    const port = await freePort();
    const process_ = spawn(driverPath, [`--port=${port}`, '--host=127.0.0.1'],
                           { env: { ...process.env, ...environment },
                             stdio: ['ignore', 'pipe', 'pipe'] });
    const output = { lines: [], count: 0 };
    for (const stream of [process_.stdout, process_.stderr])
        stream.setEncoding('utf8').on('data', text => {
            if (process.env.ZORVANE_DRIVER_LOG)
                process.stderr.write(text);
            const lines = text.split('\n').filter(Boolean);
            output.lines = [...output.lines, ...lines].slice(-50);
            output.count += lines.length;
        });
    const address = `http://127.0.0.1:${port}`;
    const ended = new Promise(resolve => process_.on('exit', resolve));
    const deadline = Date.now() + 10000;
    for (;;) {
        // A driver still starting may take the connection and not answer yet.
        const ready = await fetch(`${address}/status`, { signal: AbortSignal.timeout(1000) })
            .then(response => response.ok, () => false);
        if (ready)
            return { address, process: process_, ended, output };
        if (Date.now() > deadline || process_.exitCode !== null)
            throw new Error(`WebKitWebDriver did not start on port ${port}`);
        await sleep(100);
    }
}

// When the page's web process ends under a script, WebKitWebDriver answers the script with a
// result it cannot parse, and the session then says the page crashed or hung: that, and what
// the browser said since the tab opened, instead.
async function explained(error, driver, output, since) {
    const ended = await driver.executeScript('return 1').then(() => null, e => e.message);
    if (!ended || !/crash|hang/i.test(ended))
        return error;
    const said = output.lines.slice(Math.max(0, output.lines.length - (output.count - since)));
    const why = said.filter(line => /error|fatal|assert|crash/i.test(line)).slice(-4);
    return new Error(`the page's web process ended under a script (${ended.replace(/\.$/, '')})` +
                     (why.length ? `; the browser said: ${why.map(line => line.trim()).join(' / ')}`
                                 : ''));
}

function tabOf(driver, main, output) {
    const since = output.count;
    const actions = () => driver.actions({ async: true });
    const finger = () => new Pointer('finger', Pointer.Type.TOUCH);
    const tap = (device, point) => [device.move(at(point)), device.press(), device.release()];
    let pointer = { x: 0, y: 0 };
    return {
        engine: 'webkit',
        // Run as an asynchronous script, whose answer waits for a promise in every driver.
        async evaluate(fn, arg) {
            const result = await driver.executeAsyncScript(
                `const done = arguments[arguments.length - 1];
                 Promise.resolve().then(() => (${fn})(arguments[0]))
                     .then(value => done({ value }), error => done({ error: String(error) }));`,
                arg === undefined ? null : arg)
                .catch(async error => { throw await explained(error, driver, output, since); });
            if (result.error)
                throw new Error(result.error);
            return result.value === null ? undefined : result.value;
        },
        goto: address => driver.get(address),
        reload: () => driver.navigate().refresh(),
        mouse: {
            // From where the pointer was, in steps, as a hand moves it.
            async move(x, y, steps = 1) {
                const sequence = actions();
                const from = pointer;
                for (let step = 1; step <= steps; ++step)
                    sequence.move(at({ x: from.x + (x - from.x) * step / steps,
                                       y: from.y + (y - from.y) * step / steps }));
                await sequence.perform();
                pointer = { x, y };
            },
            down: () => actions().press().perform(),
            up: () => actions().release().perform(),
            async click(x, y) {
                await actions().move(at({ x, y })).press().release().perform();
                pointer = { x, y };
            },
            async dblclick(x, y) {
                await actions().move(at({ x, y })).press().release().press().release()
                    .perform();
                pointer = { x, y };
            },
        },
        async press(key) {
            const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
            const value = keys[name] || name.toLowerCase();
            const sequence = actions();
            if (modifier)
                sequence.keyDown(keys[modifier]);
            sequence.keyDown(value).keyUp(value);
            if (modifier)
                sequence.keyUp(keys[modifier]);
            await sequence.perform();
        },
        // Touch as WebDriver's pointer actions of the touch type.
        touch: {
            async tap(point) {
                const device = finger();
                await actions().insert(device, ...tap(device, point)).perform();
            },
            async doubleTap(point) {
                const device = finger();
                const pause = { type: 'pause', duration: 60 };
                await actions().insert(device, ...tap(device, point), pause,
                                       ...tap(device, point)).perform();
            },
            async drag(from, to) {
                const device = finger();
                const steps = Array.from({ length: 8 }, (_, i) => device.move(at({
                    x: from.x + (to.x - from.x) * (i + 1) / 8,
                    y: from.y + (to.y - from.y) * (i + 1) / 8 })));
                await actions().insert(device, device.move(at(from)), device.press(), ...steps,
                                       device.release()).perform();
            },
        },
        async screenshot(file) {
            fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64'));
        },
        // The window's outer size is what the driver sets; the page's is what counts, and
        // MiniBrowser's window has a least width.
        async setViewport({ width, height }) {
            const window = driver.manage().window();
            await window.setRect({ width, height });
            let inner;
            // The X server resizes the window a little later.
            for (let i = 0; i < 10; ++i) {
                await sleep(100);
                inner = await driver.executeScript(
                    'return { width: innerWidth, height: innerHeight }');
                if (inner.width === width && inner.height === height)
                    return;
                const outer = await window.getRect();
                await window.setRect({ width: outer.width + width - inner.width,
                                       height: outer.height + height - inner.height });
            }
            throw new Skip(`the browser's window cannot show ${width}x${height} CSS pixels, ` +
                           `only ${inner.width}x${inner.height}`);
        },
        async newTabFrom(action) {
            const before = new Set(await driver.getAllWindowHandles());
            await action();
            let handle;
            const deadline = Date.now() + 10000;
            while (!handle && Date.now() < deadline) {
                handle = (await driver.getAllWindowHandles()).find(h => !before.has(h));
                if (!handle)
                    await sleep(100);
            }
            if (!handle)
                return null;
            await driver.switchTo().window(handle);
            let url = await driver.getCurrentUrl();
            while (url === 'about:blank' && Date.now() < deadline + 10000) {
                await sleep(100);
                url = await driver.getCurrentUrl();
            }
            await sleep(500);
            const found = { url: await driver.getCurrentUrl(), title: await driver.getTitle() };
            await driver.close();
            await driver.switchTo().window(main);
            return found;
        },
        async hideAndShow() {
            await driver.switchTo().newWindow('tab');
            await sleep(300);
            await driver.close();
            await driver.switchTo().window(main);
        },
        close: () => driver.quit(),
    };
}

// WebKitGTK 2.52 ends the page's web process now and then in Skia ("integer is too large: 255"):
// Skia parses its shaders' numbers with strtoull and then checks errno, on the page's main
// thread, while JavaScriptCore installs each newly compiled wasm function by suspending that
// thread with a signal (thousands in a start) whose handler leaves errno at EINTR. With wasm
// interpreted only, no such signal is sent. The game runs slower so, not otherwise.
const wasmInterpretedOnly = { JSC_useBBQJIT: 'false', JSC_useOMGJIT: 'false' };

// `wasmCompiled` runs wasm as players' WebKit does, for timing it, crashes and all.
async function launch({ wasmCompiled = false } = {}) {
    if (!miniBrowser)
        throw new Error('no MiniBrowser found: install webkit2gtk-driver, or set ' +
                        'ZORVANE_MINIBROWSER');
    const x = await startX();
    const drivers = new Map();
    const driverFor = (environment, anew = false) => {
        const key = JSON.stringify(environment);
        if (anew)
            drivers.delete(key);
        if (!drivers.has(key))
            drivers.set(key, startDriver({ DISPLAY: x.display, NO_AT_BRIDGE: '1',
                                           ...(wasmCompiled ? {} : wasmInterpretedOnly),
                                           ...environment }));
        return drivers.get(key);
    };
    await driverFor({});
    return {
        name: 'webkit',
        async open(address, { viewport, scale = 1, locale }) {
            // WebKitGTK takes the language from the environment as GTK programs do, and the
            // screen's scale from GDK's.
            const environment = {};
            if (locale)
                environment.LC_ALL = `${locale.replace('-', '_')}.UTF-8`;
            if (scale !== 1)
                environment.GDK_SCALE = String(scale);
            const capabilities = new Capabilities({
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
                // The game's home page is never reached: every address but this machine's
                // goes to a proxy where nothing answers.
                proxy: { proxyType: 'manual', httpProxy: '127.0.0.1:9', sslProxy: '127.0.0.1:9',
                         noProxy: ['127.0.0.1', 'localhost'] },
            });
            // Now and then the session never comes, while a browser normally starts within a
            // second: then a driver anew, up to five times.
            let driver, started;
            for (let attempt = 1; !driver; ++attempt) {
                started = await driverFor(environment, attempt > 1);
                driver = await Promise.race([
                    new Builder().usingServer(started.address).withCapabilities(capabilities)
                        .build(),
                    started.ended.then(() => null),
                    sleep(10000).then(() => null)]);
                if (!driver) {
                    if (process.env.ZORVANE_DRIVER_LOG)
                        console.error(`WebKitWebDriver: no session in try ${attempt}`);
                    started.process.kill();
                    if (attempt === 5)
                        throw new Error('WebKitWebDriver started no browser in five tries');
                }
            }
            try {
                await driver.manage().setTimeouts({ script: 120000 });
                const main = await driver.getWindowHandle();
                const tab = tabOf(driver, main, started.output);
                await tab.setViewport(viewport);
                await driver.get(address);
                return tab;
            } catch (error) {
                await driver.quit().catch(() => {});
                throw error;
            }
        },
        async close() {
            for (const started of drivers.values())
                await started.then(({ process: driver }) => driver.kill(), () => {});
            x.process.kill();
        },
    };
}

module.exports = { launch };
