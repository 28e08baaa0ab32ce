#pragma once

namespace rules {

// What the system says about its look for this program.
struct VisualStylesState {
    bool themeActive;             // the desktop has a visual style switched on
    bool applicationThemed;       // and applies it to this program
    int commonControlsMajor;      // the version of the common controls in use
};

// Visual styles are in effect only when all three hold; then labels are transparent over
// the picture, otherwise each fills its box with the window colour first.
bool VisualStylesInEffect(const VisualStylesState& state);

// Which form the plain message dialog takes.
enum class MessageForm { TaskDialog, OwnForm };

// The system's task dialog needs Windows 6.0 or later, visual styles in effect, and the
// task dialog entry found in the common controls library; otherwise our own form.
MessageForm ChooseMessageForm(int windowsMajor, bool visualStyles, bool taskDialogFound);

}  // namespace rules
