// What the site holds for its host, checked once, not per engine: every compressed copy decodes
// to the very file beside it (a stale copy would serve an old game to some browsers and not
// others), and each file a browser loads that compression shrinks has both copies.
//
//   node tests/web/site.cjs SITE_DIR
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { Results } = require('./results.cjs');

const site = path.resolve(process.argv[2]);
const results = new Results();
const where = 'site';
const files = fs.readdirSync(site, { recursive: true })
    .filter(name => fs.statSync(path.join(site, name)).isFile());
const copies = { '.gz': zlib.gunzipSync, '.br': zlib.brotliDecompressSync };

(async () => {
    await results.check(where, 'each compressed copy holds its file as it is now', () => {
        const stale = files.filter(name => copies[path.extname(name)]).filter(name => {
            const original = path.join(site, name.slice(0, -3));
            return !fs.existsSync(original) ||
                !copies[path.extname(name)](fs.readFileSync(path.join(site, name)))
                    .equals(fs.readFileSync(original));
        });
        return stale.length === 0 || `stale: ${stale.join(', ')}`;
    });
    await results.check(where, 'the program and its loader have both compressed copies', () => {
        const missing = ['zorvane.wasm', 'zorvane.js', 'qtloader.js', 'index.html']
            .flatMap(name => ['.gz', '.br'].map(suffix => name + suffix))
            .filter(name => !files.includes(name));
        return missing.length === 0 || `missing: ${missing.join(', ')}`;
    });
    console.log(results.line);
    process.exitCode = results.failed ? 1 : 0;
})();
