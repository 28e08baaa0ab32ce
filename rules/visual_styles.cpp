/*
 * Pure decisions over facts the caller has gathered; nothing here asks the system.
 */
#include "rules/visual_styles.hpp"

namespace rules {

bool VisualStylesInEffect(const VisualStylesState& state)
{
    return state.themeActive && state.applicationThemed && state.commonControlsMajor >= 6;
}

MessageForm ChooseMessageForm(int windowsMajor, bool visualStyles, bool taskDialogFound)
{
    // The conditions are joined before the choice, so a single false one gives OwnForm.
    return windowsMajor >= 6 && visualStyles && taskDialogFound ? MessageForm::TaskDialog : MessageForm::OwnForm;
}

}  // namespace rules
