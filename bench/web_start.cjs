// Start-up and size of web pages against a reference page: serves each site on 127.0.0.1 as a
// static host with pre-compressed files serves it, loads the pages alternately in each engine,
// each load in a fresh browser context with service workers allowed, after one warm-up round, and
// prints per engine and page navigation start -> first painted frame and the bytes over the wire
// (as gzip, and as brotli would have sent the same files), by first paint and in all, the
// worker's fetches included; then one load in Japanese, the memory after a deal played by keys,
// the wasm's code and data sections and the sites' files. Prints numbers; the targets stand
// beside them and nothing fails on them.
//
//   node bench/web_start.cjs RUNS REFERENCE=SITE_DIR NAME=SITE_DIR...
//
// REFERENCE and each NAME name a page in the output. ZORVANE_ENGINES picks engines (default
// "chromium,firefox,webkit"); the engines' drivers are the web tests' (tests/web/engines), set up
// by tools/web-browsers.sh.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { withTestScript } = require('../tests/web/server.cjs');
const game = require('../tests/web/game.cjs');

const [runsArgument, ...siteArguments] = process.argv.slice(2);
const runs = Number(runsArgument);
const engineNames = (process.env.ZORVANE_ENGINES || 'chromium,firefox,webkit').split(',');
const viewport = { width: 800, height: 600 };
const paintTimeoutMs = 60000;
// After the first paint, the load counts as over once no request has been open for this long:
// what a page or its worker fetches right after it paints is part of its start.
const quietMs = 1500;
const targets = { firstPaintRatio: 1.0, wholeVisitGzip: 3.5e6 };
const memorySeed = 17659;

// Content types, and whether a static host compresses them: not images, which are compressed
// already.
const types = {
    '.html': ['text/html; charset=utf-8', true], '.js': ['text/javascript; charset=utf-8', true],
    '.css': ['text/css; charset=utf-8', true], '.wasm': ['application/wasm', true],
    '.webmanifest': ['application/manifest+json', true], '.svg': ['image/svg+xml', true],
    '.txt': ['text/plain; charset=utf-8', true], '.png': ['image/png', false],
};

// Runs in the page before its own scripts: records in window.benchFirstPaintMs the time since
// navigation start at which the window's canvas first holds more than one colour, polling on
// every animation frame and once more right after the frame's callbacks (Qt draws in one of
// them). Reads the canvas through a copy, so that it never takes a context of Qt's canvas before
// Qt does. Keeps the program's memory, and the page's errors.
function benchInPage() {
    window.benchErrors = [];
    addEventListener('error', event => window.benchErrors.push(String(event.message)));
    addEventListener('unhandledrejection',
                     event => window.benchErrors.push(String(event.reason)));
    const keepMemory = result => {
        const instance = result.instance || result;
        window.benchMemory = instance.exports && Object.values(instance.exports)
            .find(value => value instanceof WebAssembly.Memory);
        return result;
    };
    for (const name of ['instantiate', 'instantiateStreaming']) {
        const original = WebAssembly[name];
        if (original)
            WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keepMemory);
    }
    const copy = document.createElement('canvas');
    const copyContext = copy.getContext('2d', { willReadFrequently: true });
    const canvasIn = root => {
        for (const element of root.querySelectorAll('*')) {
            if (element.localName === 'canvas')
                return element;
            const inner = element.shadowRoot && canvasIn(element.shadowRoot);
            if (inner)
                return inner;
        }
        return null;
    };
    const painted = canvas => {
        if (!canvas.width || !canvas.height)
            return false;
        copy.width = canvas.width;
        copy.height = canvas.height;
        copyContext.drawImage(canvas, 0, 0);
        const pixels = copyContext.getImageData(0, 0, copy.width, copy.height).data;
        for (let i = 4; i < pixels.length; i += 4)
            for (let c = 0; c < 3; ++c)
                if (pixels[i + c] !== pixels[c])
                    return true;
        return false;
    };
    const check = () => {
        const screen = document.getElementById('screen');
        const canvas = screen && canvasIn(screen);
        if (window.benchFirstPaintMs === undefined && canvas && painted(canvas))
            window.benchFirstPaintMs = performance.now();
    };
    const frame = () => {
        check();
        if (window.benchFirstPaintMs === undefined) {
            setTimeout(check, 0);
            requestAnimationFrame(frame);
        }
    };
    requestAnimationFrame(frame);
}
const benchScript = `<script>(${benchInPage})();</script>`;

// Every file of a site with its gzip and brotli forms: the site's own .gz and .br where it has
// them, as a host serving pre-compressed files sends them, else made here at their best levels.
function readSite(root) {
    const files = new Map();
    for (const name of fs.readdirSync(root, { recursive: true })) {
        const file = path.join(root, name);
        if (!fs.statSync(file).isFile() || /\.(gz|br)$/.test(name))
            continue;
        const [type, compressible] =
            types[path.extname(name)] || ['application/octet-stream', false];
        const raw = fs.readFileSync(file);
        const kept = (suffix, make) => fs.existsSync(file + suffix) ?
            fs.readFileSync(file + suffix) : make(raw);
        const gzip = compressible ?
            kept('.gz', data => zlib.gzipSync(data, { level: 9 })) : raw;
        const brotli = compressible ? kept('.br', data => zlib.brotliCompressSync(data, {
            params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } })) : raw;
        const etag = `"${crypto.createHash('sha1').update(raw).digest('hex')}"`;
        files.set(name.split(path.sep).join('/'),
                  { type, raw, gzip: compressible ? gzip : null, brotli: brotli.length, etag });
    }
    return files;
}

// Serves the files, counting what goes over the sockets (headers included), what brotli would
// have sent of the same answers' bodies, and the files asked for; the counts cover every
// request, the service worker's too. The page gets the bench's script, and for the memory's
// deal the tests' script with its seed.
function serve(files) {
    const traffic = { closedSocketBytes: 0, sockets: new Set(), brotli: 0, open: 0,
                      lastActivity: 0, requested: [], seed: null };
    const server = http.createServer((request, response) => {
        let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).slice(1);
        if (name === '' || name.endsWith('/'))
            name += 'index.html';
        traffic.requested.push(name);
        const file = files.get(name);
        if (!file) {
            response.writeHead(404).end();
            return;
        }
        // As static hosts do, a file the browser holds already is confirmed, not sent again.
        if (request.headers['if-none-match'] === file.etag) {
            response.writeHead(304, { 'ETag': file.etag }).end();
            return;
        }
        const gzipped = file.gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
        let body = gzipped ? file.gzip : file.raw;
        if (name === 'index.html') {
            let page = String(file.raw).replace('<head>', () => `<head>${benchScript}`);
            if (traffic.seed !== null)
                page = withTestScript(page, traffic.seed);
            body = gzipped ? zlib.gzipSync(page, { level: 9 }) : Buffer.from(page);
        }
        traffic.brotli += file.brotli;
        ++traffic.open;
        traffic.lastActivity = Date.now();
        response.on('close', () => {
            --traffic.open;
            traffic.lastActivity = Date.now();
        });
        response.writeHead(200, {
            'Content-Type': file.type, 'Content-Length': body.length, 'Vary': 'Accept-Encoding',
            'ETag': file.etag, ...(gzipped ? { 'Content-Encoding': 'gzip' } : {}),
        });
        response.end(body);
    });
    server.on('connection', socket => {
        traffic.sockets.add(socket);
        socket.on('close', () => {
            traffic.sockets.delete(socket);
            traffic.closedSocketBytes += socket.bytesWritten;
        });
    });
    const snapshot = () => {
        let sent = traffic.closedSocketBytes;
        for (const socket of traffic.sockets)
            sent += socket.bytesWritten;
        return { sent, brotli: traffic.brotli, requests: traffic.requested.length };
    };
    const quiet = async () => {
        const deadline = Date.now() + 20000;
        while (traffic.open > 0 || Date.now() - traffic.lastActivity < quietMs) {
            if (Date.now() > deadline)
                break;
            await game.sleep(50);
        }
    };
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
        server, snapshot, quiet, requested: traffic.requested,
        useSeed: seed => { traffic.seed = seed; },
    })));
}

// One load of a page in a fresh context: first paint in ms, bytes over the wire by then and in
// all, what brotli would have sent in all, the files requested, the page's errors; or, where
// the page never paints, why not.
async function load(engine, site, locale) {
    const before = site.server.snapshot();
    let tab;
    try {
        tab = await engine.open(site.address, { viewport, locale, serviceWorkers: true });
        const firstPaintMs = await game.until('a painted window', () =>
            tab.evaluate(() => window.benchFirstPaintMs), paintTimeoutMs);
        const atPaint = site.server.snapshot();
        await site.server.quiet();
        const after = site.server.snapshot();
        return {
            firstPaintMs, wireByPaint: atPaint.sent - before.sent, wire: after.sent - before.sent,
            brotli: after.brotli - before.brotli,
            requested: site.server.requested.slice(before.requests, after.requests),
            errors: await tab.evaluate(() => window.benchErrors),
        };
    } catch (error) {
        const seen = await tab?.evaluate(() => [document.getElementById('status-text')?.textContent,
                                                ...(window.benchErrors || [])])
            .catch(() => []);
        return { failure: [`${site.name}: ${error.message || error}`, ...(seen || [])]
            .filter(Boolean).map(text => String(text).split('\n')[0]).join('; ') };
    } finally {
        await tab?.close().catch(() => {});
    }
}

// The program's memory and, where the engine tells it, the script heap's, after a deal played
// to its end by keys, from the tests' seed.
async function memoryAfterADeal(engine, site) {
    site.server.useSeed(memorySeed);
    let tab;
    try {
        tab = await engine.open(site.address, { viewport, locale: 'en-US' });
        await game.waitForGame(tab);
        const ended = await game.playDeal(tab, game.hands.keys);
        const memory = await tab.evaluate(() => ({
            wasm: window.benchMemory ? window.benchMemory.buffer.byteLength : null,
            heap: performance.memory ? performance.memory.usedJSHeapSize : null,
        }));
        return { ended, ...memory };
    } catch (error) {
        return { failure: String(error.message || error).split('\n')[0] };
    } finally {
        site.server.useSeed(null);
        await tab?.close().catch(() => {});
    }
}

// The wasm's sections by name, in bytes.
function wasmSections(bytes) {
    const names = { 1: 'type', 2: 'import', 3: 'function', 7: 'export', 9: 'elements',
                    10: 'code', 11: 'data' };
    const sections = new Map();
    const leb = at => {
        let value = 0, shift = 0, byte;
        do {
            byte = bytes[at++];
            value += (byte & 0x7f) * 2 ** shift;
            shift += 7;
        } while (byte & 0x80);
        return [value, at];
    };
    for (let at = 8; at < bytes.length;) {
        const id = bytes[at];
        const [size, start] = leb(at + 1);
        const name = names[id] || 'other';
        const part = bytes.subarray(start, start + size);
        sections.set(name, [...(sections.get(name) || []), part]);
        at = start + size;
    }
    return sections;
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const spread = values => [Math.min(...values), median(values), Math.max(...values)];
const bytes = n => Math.round(n).toLocaleString('en-US');
const row = (label, cells) => label.padEnd(40) + cells.map(cell => cell.padEnd(30)).join('');
const minMedMax = (values, format) => spread(values).map(format).join(' / ');

function printEngine(engine, sites, results, japanese, memory) {
    const [reference, ...others] = sites;
    console.log(`\n== ${engine.name}: ${runs} loads of each page after a warm-up round, ` +
                'alternately, each in a fresh context; medians of bytes, with headers');
    console.log(row('', sites.map(site => site.name)));
    const column = (site, key) => results.get(site).map(result => result[key]);
    const firstPaints = site => column(site, 'firstPaintMs');
    console.log(row('first paint, ms (min/med/max)',
                    sites.map(site => minMedMax(firstPaints(site), ms => ms.toFixed(1)))));
    const medians = (label, key) =>
        console.log(row(label, sites.map(site => bytes(median(column(site, key))))));
    medians('over the wire (gzip) by first paint', 'wireByPaint');
    medians('over the wire (gzip) in all', 'wire');
    medians('bodies as brotli in all', 'brotli');
    console.log(row('requests in all', sites.map(site =>
        String(median(column(site, 'requested').map(names => names.length))))));
    for (const site of others) {
        const ratio = median(firstPaints(site)) / median(firstPaints(reference));
        const whole = median(column(site, 'wire'));
        console.log(`${site.name} / ${reference.name}: first paint ${ratio.toFixed(2)} x ` +
                    `(target <= ${targets.firstPaintRatio.toFixed(2)}); whole first visit ` +
                    `${(whole / 1e6).toFixed(2)} MB gzip (target <= ` +
                    `${(targets.wholeVisitGzip / 1e6).toFixed(2)} MB)`);
    }
    console.log('In Japanese (ja-JP), one load each:');
    for (const site of sites) {
        const result = japanese.get(site);
        console.log(result.failure ? `  ${result.failure}` :
            `  ${site.name}: first paint ${result.firstPaintMs.toFixed(1)} ms, ` +
            `${bytes(result.wireByPaint)} bytes by then, ${bytes(result.wire)} in all`);
    }
    console.log(memory.failure ? `Memory after a deal: not measured (${memory.failure})` :
        `Memory after a deal played by keys (it ended ${memory.ended}): the program's ` +
        `${bytes(memory.wasm)} bytes` +
        (memory.heap === null ? '' : `, the script heap's ${bytes(memory.heap)} bytes`));
}

function printSizes(site) {
    const line = (name, ...cells) => console.log(`  ${name.padEnd(36)}` +
        cells.map(cell => (typeof cell === 'number' ? bytes(cell) : cell).padStart(12)).join(''));
    console.log(`\n${site.name} (${site.root}), bytes raw / gzip -9 / brotli 11:`);
    for (const [name, file] of [...site.files].sort(([a], [b]) => a.localeCompare(b))) {
        line(name, file.raw.length, file.gzip ? file.gzip.length : '(as is)',
             file.gzip ? file.brotli : '(as is)');
        if (name.endsWith('.wasm'))
            for (const [section, parts] of wasmSections(file.raw)) {
                const data = Buffer.concat(parts);
                if (data.length > 20000)
                    line(`  its ${section} section`, data.length,
                         zlib.gzipSync(data, { level: 9 }).length,
                         zlib.brotliCompressSync(data).length);
            }
    }
}

async function main() {
    const sites = [];
    for (const argument of siteArguments) {
        const at = argument.indexOf('=');
        const root = argument.slice(at + 1);
        const files = readSite(root);
        const server = await serve(files);
        sites.push({ name: argument.slice(0, at), root, files, server,
                     address: `http://127.0.0.1:${server.server.address().port}/` });
    }
    try {
        for (const name of engineNames) {
            // WebKit as players run it: its web process may then now and then crash, and the
            // load is reported and left out.
            const engine = await require(`../tests/web/engines/${name}.cjs`)
                .launch({ wasmCompiled: true });
            const results = new Map(sites.map(site => [site, []]));
            const japanese = new Map();
            const failures = [];
            let memory;
            try {
                // The first round warms up the browser and the machine's caches. A load that
                // fails is reported and left out.
                for (let run = 0; run <= runs; ++run)
                    for (const site of sites) {
                        const result = await load(engine, site, 'en-US');
                        if (result.failure)
                            failures.push(result.failure);
                        else if (run > 0)
                            results.get(site).push(result);
                    }
                for (const site of sites)
                    japanese.set(site, await load(engine, site, 'ja-JP'));
                memory = await memoryAfterADeal(engine, sites[sites.length - 1]);
            } finally {
                await engine.close();
            }
            if (sites.some(site => results.get(site).length === 0)) {
                console.log(`\n== ${engine.name}: no page loaded; ${failures[0]}`);
                continue;
            }
            printEngine(engine, sites, results, japanese, memory);
            for (const failure of failures)
                console.log(`  a load failed: ${failure}`);
            const problems = new Set();
            for (const site of sites)
                for (const result of [...results.get(site), japanese.get(site)])
                    for (const problem of [...(result.errors || []), ...(result.requested || [])
                        .filter(name => !site.files.has(name))
                        .map(name => `asked for ${name}, which the site lacks`)])
                        problems.add(`${site.name}: ${problem}`);
            for (const problem of problems)
                console.log(`  in the page: ${problem}`);
        }
        for (const site of sites)
            printSizes(site);
    } finally {
        for (const site of sites)
            site.server.server.close();
    }
}

main().catch(error => {
    console.error(error);
    process.exitCode = 1;
});
