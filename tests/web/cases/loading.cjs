// While the game downloads, the page shows how much has come; a failed download says so and
// offers to try again, and trying again starts the game.
'use strict';

const game = require('../game.cjs');

module.exports = async function loading(t) {
    t.server.failing = 'zorvane.wasm';
    let tab;
    try {
        tab = await t.open({ loaded: false });
        await t.check('a failed download says so and offers to try again', async () => {
            const shown = await game.until('the failure to show', () => tab.evaluate(() =>
                !document.getElementById('retry').hidden &&
                document.getElementById('status-text').textContent), 30000).catch(() => null);
            await t.shot(tab, 'download-failed');
            return /could not be downloaded/.test(shown) || `the page shows ${JSON.stringify(shown)}`;
        });
        t.server.failing = null;
        t.server.slow = true;
        await t.check('trying again starts the game, its progress bar filling as it comes',
            async () => {
                // Try again reloads the page: clicked once the evaluation has returned.
                await tab.evaluate(() => {
                    setTimeout(() => document.getElementById('retry').click());
                });
                await game.sleep(1000);
                await game.waitForGame(tab);
                const seen = await tab.evaluate(() => window.progressSeen);
                const rising = seen.every((value, i) => i === 0 || value >= seen[i - 1]);
                const steps = new Set(seen.map(value => value.toFixed(2))).size;
                const hidden = await tab.evaluate(() => document.getElementById('status').hidden);
                return (rising && steps >= 5 && seen.at(-1) === 1 && hidden) ||
                    `the bar took ${JSON.stringify(seen.map(v => +v.toFixed(2)))}, the note ` +
                    `${hidden ? 'went' : 'stayed'}`;
            });
    } finally {
        t.server.failing = null;
        t.server.slow = false;
        if (tab)
            await t.close(tab);
    }
};
