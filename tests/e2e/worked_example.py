#!/usr/bin/python3
"""End-to-end test of the real calculator in a real X server, driven as a user would.

Starts Xvfb and, inside a private D-Bus session, the calculator on Qt's xcb platform with
accessibility on. Clicks the first field, types the worked example's twelve figures with Tab
between them, clicks the calculate button where it is shown, reads the four results back
through AT-SPI, keeps a screenshot, then closes the window as its close box would and
expects exit code 0. Every process it starts is ended by its id, pass or fail.

Usage: worked_example.py HARNVEL_BINARY ARTEFACT_DIR
"""

import ctypes
import os
import subprocess
import sys
import time
from pathlib import Path

CAPTION = "Harnvel v3 - Pellum : Ostrin"

# The fields in tab order with what the user types, by their accessible names.
TYPED = [
    ("무기 공격력 최소", "45"),  # edt1
    ("무기 공격력 최대", "52"),  # edt2
    ("추가 피해 최소", "10"),  # edt4
    ("추가 피해 최대", "20"),  # edt5
    ("주력 스텟 수치", "2000"),  # edt3
    ("스킬 공격력 퍼센트", "250"),  # edt6
    ("극대화 확률 퍼센트", "30"),  # edt9
    ("극대화 피해 보너스 퍼센트", "150"),  # edt10
    ("스킬 피해 증가 퍼센트", "15"),  # edt7
    ("속성 피해 증가 퍼센트", "20"),  # edt8
    ("정예 추가 피해 퍼센트", "10"),  # edt11
    ("종족 피해 증가 퍼센트", "5"),  # edt12
]

# The result labels by their accessible descriptions, with the worked example's figures.
EXPECTED = {
    "최소 데미지 결과": "4383",  # lbl17
    "최대 데미지 결과": "5738",  # lbl18
    "평균 데미지 결과": "5060",  # lbl21
    "1회 공격시 기대 평균 데미지 결과": "7337",  # lbl29
}


def wait_for(what, probe, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def end_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_xvfb():
    """Xvfb picks a free display number and writes it to a pipe once it accepts clients."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reported:
        number = reported.readline().strip()
    if not number:
        end_process(xvfb)
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def outside(binary, artefacts):
    xvfb, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        inner = subprocess.Popen(
            ["dbus-run-session", "--", "/usr/bin/python3", __file__, "--inside", binary, artefacts], env=env)
        try:
            return inner.wait(timeout=120)
        finally:
            end_process(inner)
    finally:
        end_process(xvfb)


# --- inside the D-Bus session -------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(accessible):
    import pyatspi
    # Qt 6.4 gives extents in screen coordinates whichever kind is asked for.
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def find_application(pid):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def send_close_request(display, window_id):
    """What a window manager's close box sends: WM_DELETE_WINDOW in a WM_PROTOCOLS message."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    connection = x11.XOpenDisplay(display.encode())
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window_id
    event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window_id, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def inside(binary, artefacts):
    import pyatspi

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    harnvel = subprocess.Popen([binary], env=env)
    try:
        application = wait_for("the calculator on the accessibility bus", lambda: find_application(harnvel.pid))
        frame = wait_for("the calculator window", lambda: next(
            (a for a in descendants(application) if a.getRole() == pyatspi.ROLE_FRAME), None))
        assert frame.name == CAPTION, f"window caption {frame.name!r}"
        controls = list(descendants(frame))
        by_name = {a.name: a for a in controls}
        by_description = {a.description: a for a in controls if a.description}

        click(by_name[TYPED[0][0]])
        for index, (name, figure) in enumerate(TYPED):
            if index:
                xdotool("key", "Tab")
            xdotool("type", "--delay", "20", figure)
            wait_for(f"{figure} in {name}", lambda: text_of(by_name[name]) == figure, timeout=5)

        click(next(a for a in controls if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "계산"))
        last = list(EXPECTED)[-1]
        wait_for("the expected figure", lambda: by_description[last].name == EXPECTED[last], timeout=5)
        shown = {description: by_description[description].name for description in EXPECTED}
        subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", "root",
                        str(Path(artefacts) / "worked_example.png")], check=True)
        assert shown == EXPECTED, f"results {shown}"

        window_id = int(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(harnvel.pid)],
                                       check=True, capture_output=True, text=True).stdout.split()[0])
        send_close_request(os.environ["DISPLAY"], window_id)
        exit_code = harnvel.wait(timeout=10)
        assert exit_code == 0, f"exit code {exit_code}"
        print("worked example: results", shown, "exit code", exit_code)
        return 0
    finally:
        end_process(harnvel)


if __name__ == "__main__":
    if sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2], sys.argv[3]))
    sys.exit(outside(sys.argv[1], sys.argv[2]))
