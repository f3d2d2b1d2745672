#!/usr/bin/env python3
"""Serves the built web site on this machine only.

The page runs the interpreter in a Worker that blocks on a SharedArrayBuffer,
which a browser allows only to a cross-origin isolated page: every answer
carries the opener and embedder policies that make it so. With
--no-isolation the headers are left out, as on a host that cannot set them;
the page then picks the build that does without shared memory.

The first line written is "serving http://127.0.0.1:PORT/", so a test that
asks for port 0 learns the port the system chose.

usage: serve.py [--port N] [--no-isolation] SITE_DIR
"""
import argparse
import functools
import http.server
import sys

BIND_ADDRESS = "127.0.0.1"
DEFAULT_PORT = 8018

ISOLATION_HEADERS = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
}

# Types the standard table may lack or get wrong; wasm must be served as
# such for streaming compilation.
EXTRA_TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".lsp": "text/plain",
    ".css": "text/css",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **EXTRA_TYPES}
    isolated = True

    def end_headers(self):
        if self.isolated:
            for name, value in ISOLATION_HEADERS.items():
                self.send_header(name, value)
        # A rebuilt site shows at the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="Serve the QUIRN web site on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=DEFAULT_PORT, help="0 lets the system choose")
    parser.add_argument("--no-isolation", action="store_true",
                        help="leave out the cross-origin isolation headers")
    parser.add_argument("site", help="the built site's folder")
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=args.site)
    SiteHandler.isolated = not args.no_isolation
    server = http.server.ThreadingHTTPServer((BIND_ADDRESS, args.port), handler)
    server.daemon_threads = True
    print(f"serving http://{BIND_ADDRESS}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
