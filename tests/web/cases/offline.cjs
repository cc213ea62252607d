// Once loaded, the site is kept: it starts with the network gone (the server dropping every
// connection), and a new version replaces it. In Chromium, the browser can install it as an app.
'use strict';

const game = require('../game.cjs');
const { Skip } = require('../results.cjs');

module.exports = async function offline(t) {
    t.server.sent.clear();
    const tab = await t.open({ serviceWorkers: true });
    try {
        await t.check('the browser can install the page as an app', async () => {
            if (!tab.cdp)
                throw new Skip('only Chromium\'s protocol tells whether a page installs');
            const { installabilityErrors: errors } =
                await (await tab.cdp()).send('Page.getInstallabilityErrors');
            return errors.length === 0 || errors.map(error => error.errorId).join(', ');
        });
        const controlled = await game.until('the service worker to take the page',
            () => tab.evaluate(async () => {
                if (!('serviceWorker' in navigator))
                    return 'none';
                await navigator.serviceWorker.ready;
                return navigator.serviceWorker.controller !== null ||
                    (await navigator.serviceWorker.getRegistration())?.active !== null;
            }), 60000).catch(() => false);
        if (controlled === 'none') {
            for (const name of ['a first visit sends the program once, the worker\'s fetches included',
                                'a first visit sends every other file once',
                                'with no network the page starts from what the browser kept',
                                'a new version of the site replaces the kept one'])
                t.skip(name, 'the browser runs no service worker here');
            return;
        }
        const sentAgain = [...t.server.sent].filter(([, times]) => times > 1);
        await t.check('a first visit sends the program once, the worker\'s fetches included',
                      async () => {
            const program = sentAgain.filter(([file]) => file.endsWith('.wasm'));
            return (controlled && program.length === 0) ||
                `sent more than once: ${JSON.stringify(program)}`;
        });
        await t.check('a first visit sends every other file once', async () => {
            // The worker confirms the page's small files through the browser's HTTP cache,
            // which a WebDriver session of WebKitGTK does not keep.
            if (t.engine === 'webkit')
                throw new Skip('WebKitGTK\'s automation session keeps no HTTP cache');
            return sentAgain.length === 0 || `sent more than once: ${JSON.stringify(sentAgain)}`;
        });
        await t.check('with no network the page starts from what the browser kept', async () => {
            t.server.offline = true;
            let started = true;
            try {
                await t.reload(tab);
            } catch (error) {
                started = false;
            } finally {
                t.server.offline = false;
            }
            await t.shot(tab, 'offline');
            return (controlled && started) || `service worker ${controlled ? '' : 'not '}` +
                `active, game ${started ? '' : 'not '}started`;
        });
        await t.check('a new version of the site replaces the kept one', async () => {
            const before = await tab.evaluate(() => caches.keys());
            t.server.changed = true;
            try {
                const after = await game.until('the new version kept in place of the old',
                    async () => {
                        // What the browser does on a visit, asked for at once.
                        const names = await tab.evaluate(async () => {
                            await (await navigator.serviceWorker.getRegistration()).update();
                            return caches.keys();
                        }).catch(error => [String(error)]);
                        return names.length === 1 && names[0] === 'zorvane-next' && names;
                    }, 30000).catch(async () => tab.evaluate(() => caches.keys()).catch(() => []));
                return (after.length === 1 && after[0] === 'zorvane-next') ||
                    `caches ${JSON.stringify(before)}, then ${JSON.stringify(after)}`;
            } finally {
                t.server.changed = false;
            }
        });
    } finally {
        await t.close(tab);
    }
};
