// The play field: one marker per player, moved while the player's directions are held and
// drawn in another colour while Button1 is held.
#pragma once

#include <windows.h>

#include "keyconfig/key_assign.h"
#include "keyconfig/player_input.h"

constexpr int FIELD_LEFT = 240;
constexpr int FIELD_TOP = 70;
constexpr int FIELD_WIDTH = 360;
constexpr int FIELD_HEIGHT = 220;

// The field in window coordinates.
constexpr RECT FIELD_RECT = {FIELD_LEFT, FIELD_TOP, FIELD_LEFT + FIELD_WIDTH,
                             FIELD_TOP + FIELD_HEIGHT};

struct Marker {
    int x, y;     // centre, in field pixels
    bool bButton; // Button1 held
};

struct MarkerField {
    Marker marker[PLAYER_COUNT];
};

// Markers side by side across the middle of the field.
void PlaceMarkers(MarkerField* pField);

// One frame: each marker moves one step per held direction, kept inside the field. True when
// a marker moved or changed colour.
bool StepMarkers(MarkerField* pField, const CPlayerInput& input);

// Draws the field and its markers into a window's DC.
void PaintMarkers(HDC hDC, const MarkerField& field);
