#pragma once

// Refills calc::ProcessFormatSettings from the decimal separator of the user's default locale.
void ReadProcessFormatSettings();
