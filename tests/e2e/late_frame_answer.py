#!/usr/bin/python3
"""End-to-end test of the window's place when the window manager answers the request for its
frame only after the calculator has stopped waiting, as a busy one does.

Here the test itself plays that window manager on a bare X server: it claims the request on the
root window, answers nothing at first, and sets the frame on the calculator's window only once
the window is shown. The window's outer frame must then come to stand at the centre of the
desktop by the placement rule, as it does when the answer comes in time.

Usage: late_frame_answer.py HARNVEL_BINARY ARTEFACT_DIR
"""

import subprocess

import harness

# Left, right, top, bottom, as openbox's frame has them.
FRAME = (4, 4, 24, 4)


def client_area(window):
    info = {}
    for line in subprocess.run(["xwininfo", "-id", str(window)], check=True, capture_output=True,
                               text=True).stdout.splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
            int(info["Width"]), int(info["Height"]))


def root_size():
    for line in subprocess.run(["xwininfo", "-root"], check=True, capture_output=True, text=True).stdout.splitlines():
        key, _, value = line.strip().partition(":")
        if key == "Width":
            width = int(value)
        elif key == "Height":
            height = int(value)
    return width, height


def main(binary, artefacts):
    subprocess.run(["xprop", "-root", "-f", "_NET_SUPPORTED", "32a", "-set", "_NET_SUPPORTED",
                    "_NET_REQUEST_FRAME_EXTENTS"], check=True)
    harnvel = harness.start_calculator(binary, LANG="C.UTF-8", LANGUAGE="")
    try:
        window = harness.wait_for("the calculator window", lambda: next(iter(subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", harness.CAPTION],
            capture_output=True, text=True).stdout.split()), None))
        subprocess.run(["xprop", "-id", window, "-f", "_NET_FRAME_EXTENTS", "32c", "-set", "_NET_FRAME_EXTENTS",
                        ", ".join(str(n) for n in FRAME)], check=True)
        left, right, top, bottom = FRAME
        screen_width, screen_height = root_size()

        def expected_place():
            _, _, width, height = client_area(window)
            outer_width, outer_height = width + left + right, height + top + bottom
            return (max(screen_width // 2 - outer_width // 2, 0) + left,
                    max(screen_height // 2 - outer_height // 2, 0) + top)

        try:
            harness.wait_for("the window placed by its late frame",
                             lambda: client_area(window)[:2] == expected_place())
        except AssertionError:
            raise AssertionError(f"client area at {client_area(window)[:2]}, expected {expected_place()}") from None
        print(f"client area at {client_area(window)[:2]} with the late frame {FRAME}")
        return 0
    finally:
        harness.end_process(harnvel)


if __name__ == "__main__":
    harness.run(__file__, main)
