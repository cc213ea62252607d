"""Serves the web site on 127.0.0.1 only, on a free port it writes to PORT_FILE once it listens.
With ZORVANE_TEST_SEED set, the page hands it to the program as an environment variable, so
that the deals are the same every run.
Usage: serve_site.py SITE_DIR PORT_FILE"""

import functools
import http.server
import os
import sys


class Site(http.server.SimpleHTTPRequestHandler):
    # Python knows .wasm as application/wasm, which browsers want to compile a module while it
    # downloads; the manifest's type it does not know.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json"}

    def send_head(self):
        seed = os.environ.get("ZORVANE_TEST_SEED")
        if not seed or self.path.split("?")[0] not in ("/", "/index.html"):
            return super().send_head()
        with open(os.path.join(self.directory, "index.html"), encoding="utf-8") as page:
            body = page.read()
        if "</head>" not in body:
            self.send_error(500, "The page has no <head> to give the seed in")
            return None
        # The page hands window.zorvaneEnvironment to the program.
        body = body.replace("</head>", "<script>window.zorvaneEnvironment = "
                            f"{{ ZORVANE_TEST_SEED: '{seed}' }};</script>\n</head>", 1).encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command == "GET":
            self.wfile.write(body)
        return None

    def log_message(self, format, *args):
        pass


def main(site, port_file):
    handler = functools.partial(Site, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        # Written whole under another name first: a reader never sees half a number.
        with open(port_file + ".part", "w", encoding="utf-8") as file:
            file.write(f"{server.server_address[1]}\n")
        os.replace(port_file + ".part", port_file)
        server.serve_forever()


if __name__ == "__main__":
    main(*sys.argv[1:])
