// Start-up of web pages against a floor: serves each site on 127.0.0.1, gzipped as a static host
// serves it, loads the pages alternately in headless Chromium, each load in a fresh context (an
// empty cache), after one warm-up round, and prints per page navigation start -> first painted
// frame, the bytes over the wire and unpacked, one load in Japanese, and the sites' files raw and
// gzipped. Prints numbers; the targets stand beside them and nothing fails on them.
//
//   node bench/web_first_paint.cjs RUNS FLOOR=SITE_DIR [--block-service-workers] NAME=SITE_DIR...
//
// FLOOR and each NAME name a page in the output.
//
// --block-service-workers loads the next page with service workers blocked: a worker that keeps
// the site for use offline fetches it again on the first visit.
//
// Needs playwright-core on NODE_PATH and Chromium at ZORVANE_CHROMIUM (default
// /usr/bin/chromium).
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');

const [runsArgument, ...siteArguments] = process.argv.slice(2);
const runs = Number(runsArgument);
const chromiumPath = process.env.ZORVANE_CHROMIUM || '/usr/bin/chromium';
const viewport = { width: 800, height: 600 };
const paintTimeoutMs = 30000;
// After the first paint, the load counts as over once no request has been open for this long:
// what a page fetches right after it paints (fonts, say) is part of its start.
const quietMs = 1000;
const targets = { firstPaintRatio: 1.1, extraWireBytes: 1.5e6 };

// Content types, and whether a static host compresses them: not images or woff2, which are
// compressed already.
const types = {
    '.html': ['text/html; charset=utf-8', true], '.js': ['text/javascript; charset=utf-8', true],
    '.cjs': ['text/javascript; charset=utf-8', true], '.css': ['text/css; charset=utf-8', true],
    '.wasm': ['application/wasm', true], '.json': ['application/json', true],
    '.webmanifest': ['application/manifest+json', true], '.svg': ['image/svg+xml', true],
    '.txt': ['text/plain; charset=utf-8', true], '.ttf': ['font/ttf', true],
    '.otf': ['font/otf', true], '.woff2': ['font/woff2', false], '.woff': ['font/woff', false],
    '.png': ['image/png', false], '.ico': ['image/x-icon', true],
};
const gzipLevel = 6; // zlib's default, and what common servers use

// Every file of a site, read and compressed once, keyed by its path in the address.
function readSite(root) {
    const files = new Map();
    for (const name of fs.readdirSync(root, { recursive: true })) {
        const file = path.join(root, name);
        if (!fs.statSync(file).isFile())
            continue;
        const [type, compressible] =
            types[path.extname(name)] || ['application/octet-stream', false];
        const raw = fs.readFileSync(file);
        const gzip = compressible ? zlib.gzipSync(raw, { level: gzipLevel }) : null;
        const etag = `"${crypto.createHash('sha1').update(raw).digest('hex')}"`;
        files.set(name.split(path.sep).join('/'), { type, raw, gzip, etag });
    }
    return files;
}

// Serves the files, counting what goes over the sockets (headers included) and what the
// browser unpacks from it; the counts cover every request, the service worker's too.
function serve(files) {
    const traffic = { closedSocketBytes: 0, sockets: new Set(), unpacked: 0, open: 0,
                      lastActivity: 0, requested: [] };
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
        const gzip = file.gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
        const body = gzip ? file.gzip : file.raw;
        traffic.unpacked += file.raw.length;
        ++traffic.open;
        traffic.lastActivity = Date.now();
        response.on('close', () => {
            --traffic.open;
            traffic.lastActivity = Date.now();
        });
        response.writeHead(200, {
            'Content-Type': file.type, 'Content-Length': body.length, 'Vary': 'Accept-Encoding',
            'ETag': file.etag,
            ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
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
        return { sent, unpacked: traffic.unpacked, requests: traffic.requested.length };
    };
    const quiet = async () => {
        const deadline = Date.now() + 15000;
        while (traffic.open > 0 || Date.now() - traffic.lastActivity < quietMs) {
            if (Date.now() > deadline)
                break;
            await new Promise(resolve => setTimeout(resolve, 50));
        }
    };
    return new Promise(resolve => server.listen(0, '127.0.0.1', () =>
        resolve({ server, snapshot, quiet, requested: traffic.requested })));
}

// Runs in the page before its own scripts: reports the time since navigation start at which
// the window's canvas first holds more than one colour. Polls on every animation frame, and
// once more right after the frame's callbacks (Qt draws in one of them), for a resolution of
// well under a frame. Reads the canvas through a copy, so that it never takes a context of
// Qt's canvas before Qt does.
function watchFirstPaint() {
    const copy = new OffscreenCanvas(1, 1);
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
    let reported = false;
    const check = () => {
        const screen = document.getElementById('screen');
        const canvas = screen && canvasIn(screen);
        if (!reported && canvas && painted(canvas)) {
            reported = true;
            window.benchFirstPaint(performance.now());
        }
    };
    const frame = () => {
        check();
        if (!reported) {
            setTimeout(check, 0);
            requestAnimationFrame(frame);
        }
    };
    requestAnimationFrame(frame);
}

// One load of a page in a fresh context: first paint in ms, bytes over the wire by then and in
// all, bytes unpacked in all, the files requested, and the page's errors; or, where the page
// never paints, why not.
async function load(browser, site, locale) {
    const serviceWorkers = site.blockServiceWorkers ? 'block' : 'allow';
    const context = await browser.newContext({ viewport, locale, serviceWorkers });
    let reportFirstPaint;
    const firstPaint = new Promise(resolve => { reportFirstPaint = resolve; });
    await context.exposeFunction('benchFirstPaint', ms => reportFirstPaint(ms));
    await context.addInitScript(watchFirstPaint);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', error => errors.push(error.message));
    page.on('console', message => {
        if (message.type() === 'error')
            errors.push(message.text());
    });
    const before = site.server.snapshot();
    try {
        await page.goto(site.address);
        const firstPaintMs = await Promise.race([firstPaint, new Promise((_, reject) =>
            setTimeout(() => reject(new Error(`${site.name}: nothing painted within ` +
                                              `${paintTimeoutMs} ms`)), paintTimeoutMs).unref())]);
        const atPaint = site.server.snapshot();
        await site.server.quiet();
        const after = site.server.snapshot();
        return {
            firstPaintMs, wireByPaint: atPaint.sent - before.sent, wire: after.sent - before.sent,
            unpacked: after.unpacked - before.unpacked,
            requested: site.server.requested.slice(before.requests, after.requests), errors,
        };
    } catch (error) {
        const firstLine = text => text.split('\n')[0];
        return { failure: [error.message, ...errors].map(firstLine).join('; ') };
    } finally {
        await context.close();
    }
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const spread = values => [Math.min(...values), median(values), Math.max(...values)];
const bytes = n => Math.round(n).toLocaleString('en-US');
const megabytes = n => `${n < 0 ? '-' : '+'}${(Math.abs(n) / 1e6).toFixed(2)} MB`;
const row = (label, cells) => label.padEnd(32) + cells.map(cell => cell.padEnd(36)).join('');
const minMedMax = (values, format) => spread(values).map(format).join(' / ');

// Each file's size raw and as served, and each folder's in all.
function printFiles(site) {
    console.log(`\n${site.name} (${site.root}), bytes raw / gzip -${gzipLevel}:`);
    const line = (name, raw, sent) =>
        console.log(`  ${name.padEnd(40)} ${bytes(raw).padStart(12)} ${sent.padStart(12)}`);
    const folders = new Map();
    for (const [name, file] of [...site.files].sort(([a], [b]) => a.localeCompare(b))) {
        const sent = file.gzip ? file.gzip.length : file.raw.length;
        line(name, file.raw.length, file.gzip ? bytes(sent) : '(as is)');
        const folder = name.includes('/') ? name.slice(0, name.indexOf('/') + 1) : null;
        if (folder) {
            const total = folders.get(folder) || { raw: 0, sent: 0 };
            folders.set(folder, { raw: total.raw + file.raw.length, sent: total.sent + sent });
        }
    }
    for (const [folder, total] of folders)
        line(`${folder} in all`, total.raw, bytes(total.sent));
}

async function main() {
    const sites = [];
    let blockServiceWorkers = false;
    for (const argument of siteArguments) {
        if (argument === '--block-service-workers') {
            blockServiceWorkers = true;
            continue;
        }
        const at = argument.indexOf('=');
        const root = argument.slice(at + 1);
        const files = readSite(root);
        const server = await serve(files);
        sites.push({ name: argument.slice(0, at), root, files, server, blockServiceWorkers,
                     address: `http://127.0.0.1:${server.server.address().port}/` });
        blockServiceWorkers = false;
    }
    const browser = await chromium.launch({
        executablePath: chromiumPath, headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
    const results = new Map(sites.map(site => [site, []]));
    const japanese = new Map();
    const version = browser.version();
    try {
        for (let run = 0; run <= runs; ++run)
            for (const site of sites) {
                const result = await load(browser, site, 'en-US');
                if (result.failure)
                    throw new Error(result.failure);
                if (run > 0) // the first round warms up the browser and the machine's caches
                    results.get(site).push(result);
            }
        for (const site of sites)
            japanese.set(site, await load(browser, site, 'ja-JP'));
    } finally {
        await browser.close();
        for (const site of sites)
            site.server.server.close();
    }

    console.log(`Web page start-up: ${runs} loads of each page after a warm-up round, ` +
                `alternately, each in a fresh context; Chromium ${version} headless, ` +
                `served on 127.0.0.1 with gzip -${gzipLevel}. First paint counts from ` +
                'navigation start; bytes are medians, the wire\'s with headers.\n');
    console.log(row('', sites.map(site => site.name)));
    const column = (site, key) => results.get(site).map(result => result[key]);
    const firstPaints = site => column(site, 'firstPaintMs');
    console.log(row('first paint, ms (min/med/max)',
                    sites.map(site => minMedMax(firstPaints(site), ms => ms.toFixed(1)))));
    const medians = (label, key) =>
        console.log(row(label, sites.map(site => bytes(median(column(site, key))))));
    medians('bytes over the wire by then', 'wireByPaint');
    medians('bytes over the wire in all', 'wire');
    medians('bytes unpacked in all', 'unpacked');
    console.log(row('requests', sites.map(site =>
        String(results.get(site)[0].requested.length))));

    const [floor, ...others] = sites;
    console.log();
    for (const site of others) {
        const ratio = median(firstPaints(site)) / median(firstPaints(floor));
        const extra = key => megabytes(median(column(site, key)) - median(column(floor, key)));
        console.log(`${site.name} / ${floor.name}: first paint ${ratio.toFixed(2)} x ` +
                    `(target <= ${targets.firstPaintRatio.toFixed(2)}); over the wire ` +
                    `${extra('wireByPaint')} by first paint, ${extra('wire')} in all ` +
                    `(target <= ${megabytes(targets.extraWireBytes)})`);
    }

    console.log('\nIn Japanese (locale ja-JP), one load each:');
    for (const site of sites) {
        const result = japanese.get(site);
        if (result.failure) {
            console.log(`  ${site.name}: ${result.failure}`);
            continue;
        }
        const english = results.get(site)[0].requested;
        const more = result.requested.filter(name => !english.includes(name));
        console.log(`  ${site.name}: first paint ${result.firstPaintMs.toFixed(1)} ms, ` +
                    `${bytes(result.wireByPaint)} bytes over the wire by then, ` +
                    `${bytes(result.wire)} in all, ${bytes(result.unpacked)} unpacked` +
                    (more.length ? `; requests beyond English: ${more.join(', ')}` : ''));
    }

    const printed = new Set();
    for (const site of sites) {
        if (!printed.has(site.root))
            printFiles(site);
        printed.add(site.root);
    }

    const problems = [];
    for (const site of sites) {
        const loads = [...results.get(site), japanese.get(site)];
        for (const result of loads.filter(entry => !entry.failure)) {
            for (const error of result.errors)
                problems.push(`${site.name}: ${error}`);
            for (const name of result.requested)
                if (!site.files.has(name))
                    problems.push(`${site.name}: requested ${name}, which the site lacks`);
        }
    }
    if (problems.length) {
        console.log('\nIn the pages:');
        for (const problem of new Set(problems))
            console.log(`  ${problem}`);
    }
}

main().catch(error => {
    console.error(error);
    process.exitCode = 1;
});
