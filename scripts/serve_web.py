#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 as a static web host does: a file's compressed copy FILE.gz, made
by the build, goes to a browser that accepts gzip, with the file's own type; the folder's _headers
file, in the form hosts read (a path, then its headers indented under it), adds its headers to
that path's answers and is not served itself.

    serve_web.py PORT FOLDER
"""
import functools
import http.server
import os
import sys
import urllib.parse


def read_headers(folder):
    """The _headers file as {path: [(name, value), ...]}; none when there is no such file."""
    rules = {}
    try:
        with open(os.path.join(folder, "_headers"), encoding="utf-8") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return rules
    path = None
    for line in lines:
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if not line[0].isspace():
            path = line.strip()
            rules.setdefault(path, [])
        elif path is not None and ":" in line:
            name, value = line.split(":", 1)
            rules[path].append((name.strip(), value.strip()))
    return rules


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json", ".woff2": "font/woff2"}

    def __init__(self, *args, rules, **kwargs):
        self.rules = rules
        super().__init__(*args, **kwargs)

    def end_headers(self):
        for name, value in self.rules.get(urllib.parse.urlsplit(self.path).path, []):
            self.send_header(name, value)
        super().end_headers()

    def send_head(self):
        if urllib.parse.urlsplit(self.path).path == "/_headers":
            self.send_error(404)
            return None
        path = self.translate_path(self.path)
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not os.path.isfile(path) or not os.path.isfile(path + ".gz"):
            return super().send_head()
        f = open(path + ".gz", "rb")
        try:
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.send_header("Last-Modified", self.date_time_string(int(os.stat(path).st_mtime)))
            self.end_headers()
            return f
        except BaseException:
            f.close()
            raise


def main():
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = functools.partial(Handler, directory=folder, rules=read_headers(folder))
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
