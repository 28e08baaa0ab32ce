"""What the end-to-end tests share: a virtual X server, a private D-Bus session, the
calculator started with accessibility on, and the ways a user or a screen reader reaches it.

A test script calls run(main): outside the session it starts Xvfb, then runs itself again
inside dbus-run-session, where main(binary, artefacts) does the work. Every process started
here is ended by its id, pass or fail.
"""

import ctypes
import os
import subprocess
import sys
import time

CAPTION = "Harnvel v3 - Pellum : Ostrin"


# How long any wait for a state (a window, a dialog, a text, a process ending) lasts before the
# test fails: generous, so that a busy machine gives the same answer as a quiet one.
DEADLINE = 60.0


def wait_for(what, probe):
    """Asks probe until it answers something true, and returns that; fails after DEADLINE."""
    deadline = time.monotonic() + DEADLINE
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {DEADLINE:.0f} s for {what}; the last answer was {result!r}")
        time.sleep(0.05)


def wait_for_text(accessible, expected):
    """Waits until the field or label shows expected; fails naming the text it last showed."""
    try:
        wait_for(f"{expected!r} in {accessible.name}", lambda: text_of(accessible) == expected)
    except AssertionError as error:
        raise AssertionError(f"{error}; it shows {text_of(accessible)!r}") from None


def give_accessibility_the_deadline():
    """AT-SPI gives up on an application's reply after 800 ms, which a busy machine can exceed;
    its calls get the harness's DEADLINE instead."""
    import pyatspi
    pyatspi.setTimeout(int(DEADLINE * 1000), int(DEADLINE * 1000))


def end_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_xvfb(screen="1280x1024x24"):
    """Xvfb picks a free display number and writes it to a pipe once it accepts clients."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-noreset", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reported:
        number = reported.readline().strip()
    if not number:
        end_process(xvfb)
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def start_openbox(display):
    """Openbox as the window manager, once it has announced itself on the root window."""
    env = dict(os.environ, DISPLAY=display)
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("openbox to manage the screen", lambda: "window id" in subprocess.run(
            ["xprop", "-display", display, "-root", "_NET_SUPPORTING_WM_CHECK"],
            capture_output=True, text=True).stdout)
    except AssertionError:
        end_process(openbox)
        raise
    return openbox


def outside(script, binary, artefacts):
    xvfb, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        inner = subprocess.Popen(
            ["dbus-run-session", "--", "/usr/bin/python3", script, "--inside", binary, artefacts], env=env)
        try:
            return inner.wait()
        finally:
            end_process(inner)
    finally:
        end_process(xvfb)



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


def start_calculator(binary, **extra_env):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **extra_env)
    return subprocess.Popen([binary], env=env)


def calculator_window(process):
    import pyatspi
    application = wait_for("the calculator on the accessibility bus", lambda: find_application(process.pid))
    return application, wait_for("the calculator window", lambda: next(
        (a for a in descendants(application) if a.getRole() == pyatspi.ROLE_FRAME), None))


def window_controls(frame):
    """The window's accessible controls, and those looked up by name and by description."""
    controls = list(descendants(frame))
    by_name = {a.name: a for a in controls}
    by_description = {a.description: a for a in controls if a.description}
    return controls, by_name, by_description


def calculate_button(controls):
    import pyatspi
    return next(a for a in controls if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "계산")


def open_dialog(application):
    import pyatspi
    return wait_for("a dialog", lambda: next(
        (a for a in descendants(application)
         if a.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and a.getState().contains(pyatspi.STATE_SHOWING)),
        None))


def dialog_content(dialog):
    """The dialog's title, its texts other than the buttons, and its buttons' captions."""
    import pyatspi
    parts = list(descendants(dialog))
    texts = [a.name for a in parts if a.getRole() == pyatspi.ROLE_LABEL and a.name]
    buttons = [a for a in parts if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    return dialog.name, texts, buttons


def screenshot(path):
    subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", "root", str(path)], check=True)


def close_and_wait(process):
    """Closes the calculator's window as its close box would; returns the exit code."""
    window_id = int(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                   check=True, capture_output=True, text=True).stdout.split()[0])
    send_close_request(os.environ["DISPLAY"], window_id)
    return process.wait(timeout=DEADLINE)


def run(script, main):
    if sys.argv[1] == "--inside":
        give_accessibility_the_deadline()
        sys.exit(main(sys.argv[2], sys.argv[3]))
    sys.exit(outside(script, sys.argv[1], sys.argv[2]))
