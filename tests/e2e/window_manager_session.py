#!/usr/bin/python3
"""End-to-end test of the calculator under a real window manager (openbox), on two screens.

On each screen size the window's outer frame, title bar included, must stand at the centre
of the desktop, and the plain message dialog's outer frame at the centre of the work area,
each by the placement rule (halves without their fraction, never left of or above the
desktop). A middle click into a field without the focus must leave the field's whole text
selected. The application error dialog's button must carry no icon. Both dialogs are kept
as screenshots (wm_error_dialog_*.png, wm_message_dialog_*.png).

Every X server, window manager and calculator started here is ended by its id.

Usage: window_manager_session.py HARNVEL_BINARY ARTEFACT_DIR
"""

import os
import subprocess
import sys
from pathlib import Path

import harness

SCREENS = ["1280x1024", "1366x768"]
DIALOG_TITLE = "Harnvel"


def x_output(*command):
    return subprocess.run(list(command), check=True, capture_output=True, text=True).stdout


def cardinals(window, name):
    """A CARDINAL property of a window (or of the root window), empty when it is not set."""
    target = ["-root"] if window == "root" else ["-id", str(window)]
    line = x_output("xprop", *target, name)
    return [int(value) for value in line.split("=", 1)[1].split(",")] if "=" in line else []


def outer_frame(window):
    """The window's outer frame as left, top, width, height: its client area grown by the
    frame extents that the window manager has set on it."""
    info = {}
    for line in x_output("xwininfo", "-id", str(window)).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    left, right, top, bottom = harness.wait_for(
        "the frame extents", lambda: cardinals(window, "_NET_FRAME_EXTENTS"))
    return (int(info["Absolute upper-left X"]) - left, int(info["Absolute upper-left Y"]) - top,
            int(info["Width"]) + left + right, int(info["Height"]) + top + bottom)


def settled_frame(what, window, place):
    """Waits until the window's outer frame stands where place(outer width, outer height) says:
    the window manager and the program settle it in more than one step. Returns the frame last
    seen and where it should have stood."""
    last = {}

    def in_place():
        frame = outer_frame(window)
        last.update(frame=frame, expected=place(frame[2], frame[3]))
        return frame[:2] == last["expected"]

    try:
        harness.wait_for(what, in_place)
    except AssertionError:
        pass  # the caller's check names the place
    return last["frame"], last["expected"]


def windows_named(pid, name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    return [int(w) for w in found if x_output("xdotool", "getwindowname", w).strip() == name]


def has_green(path):
    """Whether an image shows green, as the olive tick icon of a themed OK button does; the
    dialog is otherwise grey, black, red and blue."""
    from PIL import Image
    image = Image.open(path).convert("RGB")
    return sum(1 for r, g, b in image.getdata() if g > r + 10 and g > b + 20) > 5


def check_screen(binary, artefacts, screen):
    import pyatspi

    width, height = (int(n) for n in screen.split("x"))
    harnvel = harness.start_calculator(binary, LANG="C.UTF-8", LANGUAGE="")
    try:
        application, frame = harness.calculator_window(harnvel)
        main_window = harness.wait_for("the main window", lambda: windows_named(harnvel.pid, harness.CAPTION))[0]

        # The outer frame at the centre of the desktop.
        (left, top, outer_width, outer_height), expected = settled_frame(
            "the window at the centre of the desktop", main_window,
            lambda outer_width, outer_height: (max(width // 2 - outer_width // 2, 0),
                                               max(height // 2 - outer_height // 2, 0)))
        print(f"{screen}: window frame at {(left, top)}, outer {outer_width}x{outer_height}, expected {expected}")
        assert (left, top) == expected, f"window frame at {(left, top)}, expected {expected}"

        controls, by_name, by_description = harness.window_controls(frame)
        calculate = harness.calculate_button(controls)

        # A middle click into a field without the focus (edt1 has it) selects its whole text.
        main_stat = by_name["주력 스텟 수치"]
        box = main_stat.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        harness.xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "2")
        harness.wait_for("the focus in the main stat field",
                         lambda: main_stat.getState().contains(pyatspi.STATE_FOCUSED))
        text = main_stat.queryText()
        assert harness.text_of(main_stat) == "0", f"main stat field shows {harness.text_of(main_stat)!r}"
        assert text.getNSelections() == 1 and text.getSelection(0) == (0, 1), "middle click left the text unselected"

        # An empty first field: the application error dialog, its button without an icon.
        harness.click(by_name["무기 공격력 최소"])
        harness.xdotool("key", "BackSpace")
        harness.wait_for_text(by_name["무기 공격력 최소"], "")
        harness.click(calculate)
        _, texts, buttons = harness.dialog_content(harness.open_dialog(application))
        assert texts == ["'' is not a valid floating point value."], f"error dialog texts {texts}"
        error_dialog = harness.wait_for("the error dialog's window", lambda: windows_named(harnvel.pid, DIALOG_TITLE))[0]
        shot = Path(artefacts) / f"wm_error_dialog_{screen}.png"
        subprocess.run(["import", "-window", str(error_dialog), str(shot)], check=True)
        assert not has_green(shot), f"a green icon in the error dialog, see {shot}"
        harness.click(buttons[0])
        harness.wait_for("the error dialog to close", lambda: not windows_named(harnvel.pid, DIALOG_TITLE))

        # A letter in the critical hit chance: the plain message dialog, its outer frame at the
        # centre of the work area.
        for name, figure in [("무기 공격력 최소", "1"), ("극대화 확률 퍼센트", "x")]:
            harness.click(by_name[name])
            harness.xdotool("type", figure)
            harness.wait_for_text(by_name[name], figure)
        harness.click(calculate)
        _, _, buttons = harness.dialog_content(harness.open_dialog(application))
        message = harness.wait_for("the message dialog's window", lambda: windows_named(harnvel.pid, DIALOG_TITLE))[0]
        subprocess.run(["import", "-window", str(message), str(Path(artefacts) / f"wm_message_dialog_{screen}.png")],
                       check=True)
        area_left, area_top, area_width, area_height = cardinals("root", "_NET_WORKAREA")[:4]
        (left, top, outer_width, outer_height), expected = settled_frame(
            "the message dialog at the centre of the work area", message,
            lambda outer_width, outer_height: (area_left + (area_width - outer_width) // 2,
                                               area_top + (area_height - outer_height) // 2))
        print(f"{screen}: message frame at {(left, top)}, outer {outer_width}x{outer_height}, expected {expected}")
        assert (left, top) == expected, f"message dialog frame at {(left, top)}, expected {expected}"
        harness.click(buttons[0])

        exit_code = harness.close_and_wait(harnvel)
        assert exit_code == 0, f"exit code {exit_code}"
        return 0
    finally:
        harness.end_process(harnvel)


def on_screen(script, binary, artefacts, screen):
    """Runs this script inside a D-Bus session on a screen of its own under openbox."""
    xvfb, display = harness.start_xvfb(screen + "x24")
    try:
        openbox = harness.start_openbox(display)
        try:
            env = dict(os.environ, DISPLAY=display)
            env.pop("WAYLAND_DISPLAY", None)
            inner = subprocess.Popen(["dbus-run-session", "--", "/usr/bin/python3", script, "--inside",
                                      binary, artefacts, screen], env=env)
            try:
                return inner.wait()
            finally:
                harness.end_process(inner)
        finally:
            harness.end_process(openbox)
    finally:
        harness.end_process(xvfb)


if __name__ == "__main__":
    if sys.argv[1] == "--inside":
        harness.give_accessibility_the_deadline()
        sys.exit(check_screen(*sys.argv[2:5]))
    failures = [screen for screen in SCREENS if on_screen(__file__, sys.argv[1], sys.argv[2], screen) != 0]
    sys.exit(1 if failures else 0)
