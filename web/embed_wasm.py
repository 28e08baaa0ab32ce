#!/usr/bin/python3
"""Writes the page's core script: emscripten's loader, then the core's WebAssembly as base64.

    embed_wasm.py LOADER.js CORE.wasm OUTPUT.js

A page opened from the file system cannot fetch a separate .wasm file, so the bytes travel in
the script, as the global harnvelCoreWasm; the page decodes them and has the loader compile
them.
"""
import base64
import sys


def main():
    loader, wasm, output = sys.argv[1:4]
    with open(loader, encoding="utf-8") as f:
        script = f.read()
    with open(wasm, "rb") as f:
        encoded = base64.b64encode(f.read()).decode("ascii")
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(script.rstrip("\n") + "\nvar harnvelCoreWasm = \"" + encoded + "\";\n")


if __name__ == "__main__":
    main()
