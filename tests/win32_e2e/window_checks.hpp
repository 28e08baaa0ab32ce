#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculator.hpp"
#include "screenshots.hpp"

namespace e2e {

// What the named labels or fields show, in order; "(none)" where nothing answers.
std::vector<std::wstring> LabelTexts(const Calculator& calculator, const std::vector<std::string_view>& labels);
std::vector<std::wstring> FieldTexts(const Calculator& calculator, const std::vector<std::string_view>& fields);

// Every field and button is a child window at its scaled layout place: left, top and width,
// and the height too for a button (a field's height follows its font).
void ExpectControlsAtLayoutPlaces(const Calculator& calculator);

// The share of pixels in `area` that are pure black. The picture has none where the checks
// look, and an opaque label fills its box with pure black.
double BlackShare(const ScreenPixels& screen, const RECT& area);

// How many pixels of `area`, outside `covered`, are of the results' lime green.
int LimePixels(const ScreenPixels& screen, const RECT& area, const RECT& covered);

// Where a label's box holds no text: the right part of the first line of lbl30, whose first
// line is much shorter than its widest. And a strip of the picture just below that label.
RECT TextFreeLabelArea(const Calculator& calculator);
RECT PictureStripBelowLabel(const Calculator& calculator);

// A screenshot once the window has painted its picture: the window paints after it shows,
// and Wine copies what it painted to the display a little later still.
ScreenPixels ScreenshotOncePainted(const Screenshots& screenshots, const std::string& name,
                                   const Calculator& calculator);

}  // namespace e2e
