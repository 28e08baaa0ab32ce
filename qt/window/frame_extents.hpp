#pragma once

#include <QMargins>

class QWidget;

// The frame that the window manager puts around a top-level window, known before the window
// is mapped, so that the window can be placed by its outer size before anything is drawn.
// Until a window is mapped X11 reports no frame; the window manager is asked for it ahead
// (_NET_REQUEST_FRAME_EXTENTS) and waited for briefly. Elsewhere, or when no window manager
// answers, it is whatever Qt knows. In layout pixels.
QMargins FrameMarginsAhead(QWidget& window);
