#pragma once

#include "rules/visual_styles.hpp"

// What the system says now about visual styles for this program: whether a theme is active,
// whether it applies to the program, and the version of the common controls in use.
rules::VisualStylesState QueryVisualStyles();
