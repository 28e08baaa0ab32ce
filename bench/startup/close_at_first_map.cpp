// Starts a program, waits until it maps its first top-level window, then asks that window to
// close as a window manager's close box would (WM_DELETE_WINDOW), and ends with the program's
// exit status. Lets a start-up benchmark time "start to first shown window and exit" without
// the program under test knowing about it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Listen before the program starts, so that no map can be missed.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify || event.xmap.override_redirect);

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = event.xmap.window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xmap.window, False, NoEventMask, &request);
    XFlush(display);

    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
