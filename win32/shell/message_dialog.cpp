/*
 * Chooses between the system's task dialog and the program's own form, then shows the chosen one
 * while the focus is remembered and the program is held modal.
 */
#include "win32/shell/message_dialog.hpp"

#include "rules/visual_styles.hpp"
#include "win32/shell/focus_return.hpp"
#include "win32/shell/message_form.hpp"
#include "win32/shell/program_modality.hpp"
#include "win32/shell/task_dialog_message.hpp"
#include "win32/window/visual_styles_query.hpp"

namespace {

int WindowsMajorVersion()
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    // Zero stands for a version that could not be read.
    return GetVersionExW(&version) ? static_cast<int>(version.dwMajorVersion) : 0;
}

}  // namespace

void ShowPlainMessage(HINSTANCE instance, HWND applicationWindow, const std::wstring& title,
                      const std::wstring& text)
{
    // Built first and so destroyed last: it records the focus before a dialog opens, and gives it
    // back after the modality has ended.
    const FocusReturn focusReturn;
    const HWND owner = DialogOwner(applicationWindow);
    const ProgramModality modality(owner);
    const TaskDialogIndirectFunction taskDialog = FindTaskDialog();
    const rules::MessageForm form = rules::ChooseMessageForm(
        WindowsMajorVersion(), rules::VisualStylesInEffect(QueryVisualStyles()), taskDialog != nullptr);
    if (form == rules::MessageForm::TaskDialog)
        ShowTaskDialogMessage(taskDialog, instance, owner, title, text);
    else
        ShowMessageForm(instance, owner, title, text);
}
