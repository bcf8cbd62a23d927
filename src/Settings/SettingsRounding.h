#pragma once

// Sizes the settings pages compute before storing them are whole points, halves away from zero.
namespace SettingsRounding {

double wholePoints(double value);

} // namespace SettingsRounding
