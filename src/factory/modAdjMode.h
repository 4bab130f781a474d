#pragma once
// State of the adjust display refresh shared by the factory windows.

// True while the refresh sets the adjust controls from the image. The chip adjust window's field handlers
// return at once while it is set, so the refresh does not write back what it shows.
inline bool gblnAdjDatShowing = false;
