// The site served on 127.0.0.1 only, with the test's own script put into the page (in-page.js):
// the same seed and the same listeners in every engine, with no driver's help.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

// The .wasm type matters: browsers compile a module while it downloads only when it comes as
// application/wasm.
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.css': 'text/css; charset=utf-8', '.png': 'image/png',
    '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
};

const inPage = fs.readFileSync(path.join(__dirname, 'in-page.js'), 'utf8');

function withTestScript(page, seed) {
    if (!page.includes('</head>'))
        throw new Error('the page has no <head> to put the test script into');
    // A function, so that a "$" in the script is never read as a replacement pattern.
    return page.replace('</head>',
        () => `<script data-seed="${seed}">\n${inPage}</script>\n</head>`);
}

// The page's address may name another seed (?seed=N). `changed` serves another version of the
// service worker, as a new release of the site would; `offline` drops every connection, as a
// network gone would; `failing` names a file answered with 503, as a host in trouble would;
// `slow` sends the program a mebibyte at a time, as a phone's network would. Files carry ETags,
// as static hosts send them, and `sent` counts the whole answers per path.
function sendSlowly(response, data, from = 0) {
    const part = 1 << 20;
    if (from >= data.length) {
        response.end();
        return;
    }
    response.write(data.subarray(from, from + part));
    setTimeout(() => sendSlowly(response, data, from + part), 50);
}

function serve(site, { seed }) {
    const root = path.resolve(site);
    const server = http.createServer((request, response) => {
        if (server.offline) {
            request.socket.destroy();
            return;
        }
        const url = new URL(request.url, 'http://127.0.0.1');
        let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
        if (file !== root && !file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        if (fs.existsSync(file) && fs.statSync(file).isDirectory())
            file = path.join(file, 'index.html');
        if (server.failing === path.basename(file)) {
            response.writeHead(503).end();
            return;
        }
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            if (file === path.join(root, 'index.html'))
                data = Buffer.from(withTestScript(String(data),
                                                  url.searchParams.get('seed') || seed));
            if (server.changed && path.basename(file) === 'service-worker.js')
                data = Buffer.from(String(data).replace(/zorvane-[0-9a-f]+/, 'zorvane-next'));
            const etag = `"${crypto.createHash('sha1').update(data).digest('hex')}"`;
            if (request.headers['if-none-match'] === etag) {
                response.writeHead(304, { 'ETag': etag }).end();
                return;
            }
            server.sent.set(url.pathname, (server.sent.get(url.pathname) || 0) + 1);
            response.writeHead(200, {
                'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                'ETag': etag });
            if (server.slow && path.extname(file) === '.wasm')
                sendSlowly(response, data);
            else
                response.end(data);
        });
    });
    server.sent = new Map();
    return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve, withTestScript };
