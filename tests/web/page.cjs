// Plays the game's web page in three engines, each from Debian's packages and driven from npm:
// Chromium (playwright-core), Firefox ESR (puppeteer-core, WebDriver BiDi) and WebKitGTK
// (selenium-webdriver with WebKitWebDriver). The same table of cases runs in each: what the page
// paints, deals played by keys, pointer and touch, what its live region says, the storage, the
// links and manual, the languages, the screens of phones, tablets and desktops, the keys coming
// back, every box taking the keys, the site kept for use offline, and random real input. Serves
// the site itself, on 127.0.0.1 only, with the test's own script put into the page.
//
//   node tests/web/page.cjs SITE_DIR OUTPUT_DIR
//
// ZORVANE_ENGINES picks engines (default "chromium,firefox,webkit"); ZORVANE_CASES picks groups
// by name (default all). Needs the drivers on NODE_PATH. Screenshots land in OUTPUT_DIR/ENGINE.
// Each case's line names its engine; the run ends with "N passed, N failed, N skipped" and exits
// non-zero when a case failed. A case the engine's driver cannot do is skipped, with the reason.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { serve } = require('./server.cjs');
const { Results } = require('./results.cjs');
const { waitForGame } = require('./game.cjs');

const [siteDir, outputDir] = process.argv.slice(2);
const engineNames = (process.env.ZORVANE_ENGINES || 'chromium,firefox,webkit').split(',');
// With this seed and first-fit play (the first column whose top card fits, else the stock) the
// first deal is blocked and the second is read with omens.
const seed = '17659';

const groups = [
    ['basics', require('./cases/basics.cjs')],
    ['focus', require('./cases/focus.cjs')],
    ['screens', require('./cases/screens.cjs')],
    ['offline', require('./cases/offline.cjs')],
    ['loading', require('./cases/loading.cjs')],
    ['monkey', require('./cases/monkey.cjs')],
];
const chosen = process.env.ZORVANE_CASES ? process.env.ZORVANE_CASES.split(',') : null;

// What the cases get: the engine, the site's address and server, where screenshots go, and
// tabs opened with the game loaded, whose page errors are gathered as they close.
function casesFor(engine, server, results) {
    const out = path.join(outputDir, engine.name);
    fs.mkdirSync(out, { recursive: true });
    const problems = [];
    const t = {
        engine: engine.name, server, out, problems, seed,
        address: `http://127.0.0.1:${server.address().port}/`,
        check: (name, run) => results.check(engine.name, name, run),
        skip: (name, reason) => results.skip(engine.name, name, reason),
        shot: (tab, name) => tab.screenshot(path.join(out, `${name}.png`)),
        async open(options = {}) {
            const viewport = { width: 800, height: 600 };
            const address = options.seed ? `${t.address}?seed=${options.seed}` : t.address;
            const tab = await engine.open(address, { viewport, ...options });
            if (options.loaded === false)
                return tab;
            try {
                await waitForGame(tab);
            } catch (error) {
                await t.close(tab);
                throw error;
            }
            return tab;
        },
        // The page's errors so far, kept before the page goes.
        async gather(tab) {
            const found = await tab.evaluate(() => window.problems).catch(() => []);
            problems.push(...(found || []));
        },
        async close(tab) {
            await t.gather(tab);
            await tab.close().catch(() => {});
        },
        async reload(tab) {
            await t.gather(tab);
            await tab.reload();
            await waitForGame(tab);
        },
    };
    return t;
}

async function main() {
    const server = await serve(siteDir, { seed });
    const results = new Results();
    try {
        for (const name of engineNames) {
            let engine;
            try {
                engine = await require(`./engines/${name}.cjs`).launch();
            } catch (error) {
                results.report(name, 'the browser starts', error.message.split('\n')[0]);
                continue;
            }
            try {
                const t = casesFor(engine, server, results);
                for (const [group, run] of groups)
                    if (!chosen || chosen.includes(group))
                        await run(t).catch(error =>
                            results.report(name, group, error.message.split('\n')[0]));
                await t.check('no errors in the pages', () =>
                    t.problems.length === 0 || t.problems.join('; '));
            } finally {
                await engine.close().catch(() => {});
            }
        }
    } finally {
        server.close();
    }
    console.log(results.line);
    process.exitCode = results.failed === 0 ? 0 : 1;
}

main().catch(error => {
    console.error(error);
    console.log('0 passed, 1 failed, 0 skipped');
    process.exitCode = 1;
}).finally(() => setTimeout(() => process.exit(), 1000).unref());
