#pragma once

#include <QMargins>
#include <functional>

class QWidget;

// The frame that the window manager puts around a top-level window, known before the window
// is mapped, so that the window can be placed by its outer size before anything is drawn.
// Until a window is mapped X11 reports no frame; the window manager is asked for it ahead
// (_NET_REQUEST_FRAME_EXTENTS) and waited for briefly. Elsewhere, or when no window manager
// answers, it is whatever Qt knows. In layout pixels.
// A busy window manager may answer only after that wait: then `late` is called with the frame
// once it comes, so that the window can be placed again by its true outer size.
QMargins FrameMarginsAhead(QWidget& window, std::function<void(const QMargins&)> late);
