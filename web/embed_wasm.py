#!/usr/bin/python3
"""Writes the page's core script: emscripten's loader, then the core's WebAssembly, deflated and
as base64, with the function that gives its bytes back.

    embed_wasm.py LOADER.js CORE.wasm OUTPUT.js

A page opened from the file system cannot fetch a separate .wasm file, so the bytes travel in
the script. Deflated first, they compress as well as the .wasm file would (base64 of the bytes
themselves hides their repeats from the server's compression); the browser decodes and inflates
them natively. harnvelCoreBytes() resolves to them, for the page and for the items' search
worker, which each have the loader compile them.
"""
import base64
import sys
import zlib

DECODER = """
function harnvelCoreBytes() {
    const text = "%s";
    const inflate = new DecompressionStream('deflate-raw');
    const writer = inflate.writable.getWriter();
    writer.write(Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
        : Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
    writer.close();
    return new Response(inflate.readable).arrayBuffer().then((bytes) => new Uint8Array(bytes));
}
"""


def main():
    loader, wasm, output = sys.argv[1:4]
    with open(loader, encoding="utf-8") as f:
        script = f.read()
    with open(wasm, "rb") as f:
        deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
        deflated = deflate.compress(f.read()) + deflate.flush()
    encoded = base64.b64encode(deflated).decode("ascii")
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(script.rstrip("\n") + "\n" + DECODER.lstrip("\n") % encoded)


if __name__ == "__main__":
    main()
